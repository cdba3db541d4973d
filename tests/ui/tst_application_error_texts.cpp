// The tables of the application's error boxes: every session error number gets its box (numbers
// no row names get the configuration-error box), a PIV-card sign-in its own, key storage kinds
// their texts (numbers that name no kind none), and the translations still apply to them.

#include "application_error_texts.h"

#include <QTranslator>
#include <QtTest>

#include <climits>

namespace {

const QString connectionText = QStringLiteral("Client is unable to connect to the server. Check your internet "
                                              "connection. If the problem persists please contact your service "
                                              "provider.");
const QString configurationText = QStringLiteral("Configuration error, please contact your service provider.");

} // namespace

class TestApplicationErrorTexts : public QObject
{
    Q_OBJECT

private slots:
    void sessionErrorBox_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("pivSignIn");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString loginFailed = QStringLiteral("Login Failed");
        // The boxes of the errors 1 to 8 are read by the session windows test.
        QTest::newRow("0 no error") << 0 << false << loginFailed << configurationText;
        // Numbers the core library does not define today.
        QTest::newRow("9 beyond the last") << 9 << false << loginFailed << configurationText;
        QTest::newRow("16 beyond the enum's bits") << 16 << false << loginFailed << configurationText;
        QTest::newRow("-1") << -1 << false << loginFailed << configurationText;
        QTest::newRow("INT_MIN") << INT_MIN << false << loginFailed << configurationText;
        QTest::newRow("INT_MAX") << INT_MAX << false << loginFailed << configurationText;

        // A PIV-card sign-in changes the authentication boxes only.
        const QString card = QStringLiteral("Could not authenticate your PIV Card. Contact your administrator.");
        QTest::newRow("2 with a card") << 2 << true << QStringLiteral("Sign in Failed") << card;
        QTest::newRow("6 with a card") << 6 << true << QStringLiteral("Sign in Failed") << card;
        QTest::newRow("1 with a card") << 1 << true << QStringLiteral("Connection Error") << connectionText;
        QTest::newRow("99 with a card") << 99 << true << loginFailed << configurationText;
    }
    void sessionErrorBox()
    {
        QFETCH(int, error);
        QFETCH(bool, pivSignIn);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const ApplicationErrorTexts::Box box = ApplicationErrorTexts::sessionError(error, pivSignIn);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
    }

    void keyStorageLoss_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QString>("text");
        // The kinds' own texts are read from the boxes by the session windows test.
        QTest::newRow("chat history") << 2 << QStringLiteral("Chat history lost, due to \"key storage\" corruption.");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("4 beyond the last") << 4 << QString();
        QTest::newRow("7") << 7 << QString();
        QTest::newRow("-1") << -1 << QString();
        QTest::newRow("INT_MAX") << INT_MAX << QString();
    }
    void keyStorageLoss()
    {
        QFETCH(int, keyType);
        QFETCH(QString, text);
        QCOMPARE(ApplicationErrorTexts::keyStorageLoss(keyType), text);
    }

    // The texts are still looked up in the application's context: the German file translates them.
    void germanTranslationsApply()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("ui_de"), QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&german);
        const QString chatHistory = ApplicationErrorTexts::keyStorageLoss(2);
        const QString expired = ApplicationErrorTexts::sessionError(6, false).text;
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(chatHistory,
            QStringLiteral("Der Chatverlauf ist verloren gegangen, weil der „Schlüsselspeicher“ beschädigt ist."));
        QCOMPARE(expired, QStringLiteral("Ihr Konto ist abgelaufen. Wenden Sie sich an Ihren Administrator."));
    }
};

QTEST_GUILESS_MAIN(TestApplicationErrorTexts)
#include "tst_application_error_texts.moc"
