// The error banner rows follow the demo account's session: sub-sessions going down and coming back,
// reconnection, the password expiry notice, the directory credentials row and its "More" box, and
// rows raised by events of their own.

#include "kelo_build_paths.h"
#include "message_boxes.h"
#include "simulated_session.h"

#include "Dialogs/message_window.h"
#include "Models/error_info_model.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Models::ErrorInfoModel;
using TestSupport::SimulatedSession;
using Zelcor::Sessions::SubSession;

namespace {

// Gathers the display text of the rows from top to bottom, so that one comparison settles which
// rows exist, how many there are and their order.
QStringList titles(const QAbstractItemModel& model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row, 0).data().toString();
    return list;
}

// The value is either 0, as init() writes, or a time in milliseconds since the epoch. The notice
// appears with 0 and with a time from yesterday.
void setDismissedAt(const QVariant& value)
{
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::PasswordExpiryNoticeDismissedAt, value);
}

} // namespace

// Every test runs on a session and a model of its own, built in init() and taken down in
// cleanup(). The tests change sub-session states, send a password notification or call the model's
// slots directly, and then compare the rows that result.
class TestErrorInfoModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy keeps signal arguments as QVariants, which works for types the meta-type
        // system knows. These three are the arguments of settingsActivated, so they are registered
        // before a test spies on it.
        qRegisterMetaType<Utils::Settings::SettingsPageType::Value>();
        qRegisterMetaType<Utils::Settings::SettingsSectionType::Value>();
        qRegisterMetaType<Utils::Settings::SettingsItemTextId::Value>();
    }

    void init()
    {
        // A function-local static: the file is read in the first init() and the data serves the
        // later tests too.
        static const Zelcor::Simulation::ServiceData data = SimulatedSession::readData(
            QStringLiteral(KELO_SOURCE_DIR "/platform/zelcor/resources/zelcor/default_service.json"));
        // Resets a dismissal time stored by an earlier test, which could otherwise keep the
        // password notice away. It comes before the model is built.
        setDismissedAt(0);
        m_Simulated = std::make_unique<SimulatedSession>(data, QStringLiteral("demo"));
        // A failure here leaves init() before the model exists, and Qt Test then does not run the
        // test function, so no test meets a null m_Model.
        QVERIFY(m_Simulated->start());
        // With false as second argument, chat and calls have a row each.
        m_Model = std::make_unique<ErrorInfoModel>(session(), false, nullptr);
        // Checks the signals and indexes of m_Model during the whole test and reports
        // inconsistencies as failures of the running test, even where the test itself compares
        // nothing.
        m_Tester = std::make_unique<QAbstractItemModelTester>(
            m_Model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Takes things down in the reverse of the order they were built, as the tester uses the model
    // and the model uses the session. Boxes are closed first, so none is left to be counted by the
    // next test.
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        m_Tester.reset();
        m_Model.reset();
        m_Simulated.reset();
    }

    void subSessionsDownShowChatAboveCalls()
    {
        // Built before the states change, so that it goes through the same changes as m_Model.
        ErrorInfoModel combining(session(), true, nullptr);
        session()->getXmppSession()->setState(SubSession::None);
        // Disconnecting counts as down just as None does for chat: both give a row.
        session()->getSipSession()->setState(SubSession::Disconnecting);
        QCOMPARE(titles(*m_Model), QStringList({ "Chat unavailable", "Calls unavailable" }));
        QCOMPARE(m_Model->index(0, 0).data(Qt::StatusTipRole).toString(),
            QStringLiteral("Chat is unavailable. Please check your network connection to ensure that your system "
                           "allows messaging (XMPP). If the problem persists contact your service provider."));
        QCOMPARE(m_Model->index(0, 0).data(ErrorInfoModel::AllowIgnoreRole).toBool(), false);
        // The combined row has no texts of its own in this model.
        QCOMPARE(combining.rowCount(), 0);

        // Calls come back: only its row goes.
        session()->getSipSession()->setState(SubSession::Connected);
        QCOMPARE(titles(*m_Model), QStringList({ "Chat unavailable" }));

        // A session that no longer operates leaves the rows as they are.
        session()->stop();
        // Connected took the calls row away a moment ago. After stop(), the same change on the
        // chat side removes nothing.
        session()->getXmppSession()->setState(SubSession::Connected);
        QCOMPARE(titles(*m_Model), QStringList({ "Chat unavailable" }));
    }

    void reconnectionClearsTheNetworkRows()
    {
        session()->getXmppSession()->setState(SubSession::None);
        session()->getSipSession()->setState(SubSession::None);
        QCOMPARE(m_Model->rowCount(), 2);
        // The flag alone removes both rows at once; no sub-session has changed its state.
        session()->setReconnecting(true);
        QCOMPARE(m_Model->rowCount(), 0);
        // While reconnecting, the sub-sessions' states raise nothing.
        session()->getSipSession()->setState(SubSession::Initialized);
        QCOMPARE(m_Model->rowCount(), 0);
        // Clearing the flag does not bring the rows back, although the test has set neither
        // sub-session to Connected.
        session()->setReconnecting(false);
        QCOMPARE(m_Model->rowCount(), 0);
    }

    // The values stand on both sides of each limit: -1 is expired, 0 to 14 is the warning range
    // and 15 is just outside it. An empty title means that no row is expected.
    void passwordExpiryNotice_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("title");
        QTest::newRow("expired") << -1 << QStringLiteral("Password has expired");
        QTest::newRow("today") << 0 << QStringLiteral("Password expires soon");
        QTest::newRow("within the warning days") << 14 << QStringLiteral("Password expires soon");
        QTest::newRow("beyond the warning days") << 15 << QString();
    }

    // Sends the same number of days three times: the first time the row appears, after the
    // dismissal it stays away, and with an older dismissal time it appears again.
    void passwordExpiryNotice()
    {
        QFETCH(int, days);
        QFETCH(QString, title);
        Zelcor::Qvi::QviCredentialsControl* control = session()->getQviCredentialsControl();
        // The spy is in place before the notification, so the count of 1 further down also shows
        // that the notification by itself does not ask for the dialog.
        QSignalSpy asked(control, &Zelcor::Qvi::QviCredentialsControl::credentialsUpdateNeeded);
        control->setExpiryNotification(days);
        QCOMPARE(titles(*m_Model), title.isEmpty() ? QStringList() : QStringList { title });
        // For 15 days there is no row 0 for the remaining checks to work on.
        if (title.isEmpty())
            return;
        QVERIFY(m_Model->index(0, 0).data(ErrorInfoModel::AllowIgnoreRole).toBool());

        // "More" asks for the password dialog and opens no box.
        m_Model->showExtendedInfo(0);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), days);
        QCOMPARE(asked.at(0).at(1).toBool(), true);
        // Lets pending events run first, so that a box opened with a delay would be found by the
        // next check.
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::messageWindows().isEmpty());

        // The close mark removes it for the rest of the day.
        QSignalSpy ignored(m_Model.get(), &ErrorInfoModel::pwdExpiryNotifyIgnored);
        m_Model->infoIgnored(0);
        QCOMPARE(m_Model->rowCount(), 0);
        QCOMPARE(ignored.count(), 1);
        // The same notification on the same day: the dismissal just made keeps the row out.
        control->setExpiryNotification(days);
        QCOMPARE(m_Model->rowCount(), 0);

        // Dismissed yesterday, it is due again.
        setDismissedAt(QDateTime::currentDateTime().addDays(-1).toMSecsSinceEpoch());
        // The model that was dismissed is still in use, so it has to take in the changed setting
        // with this notification.
        control->setExpiryNotification(days);
        QCOMPARE(titles(*m_Model), QStringList { title });
    }

    void onlyThePasswordNoticeCanBeDismissed()
    {
        session()->getSipSession()->setState(SubSession::None);
        QSignalSpy ignored(m_Model.get(), &ErrorInfoModel::pwdExpiryNotifyIgnored);
        // 0 is an existing row that does not allow ignoring; -1 and 1 lie just outside a model of
        // one row. None of them may remove the row or send the signal.
        for (int index : { 0, -1, 1 })
            m_Model->infoIgnored(index);
        QCOMPARE(m_Model->rowCount(), 1);
        QCOMPARE(ignored.count(), 0);
    }

    void ldapCredentialsMoreOpensTheCredentialsSettingsOnce()
    {
        m_Model->ldapQueryAuthenticationFailed(false);
        // On its own, true gives the network row, as the next LDAP test shows. While the
        // credentials row is up, it neither adds a second row nor changes the text.
        m_Model->ldapQueryAuthenticationFailed(true);
        QCOMPARE(titles(*m_Model), QStringList { "Corporate Directory (LDAP) Error" });
        QCOMPARE(m_Model->index(0, 0).data(Qt::StatusTipRole).toString(),
            QStringLiteral("Your LDAP credentials seem to be unavailable or invalid. You can update your credentials "
                           "from the Options."));

        QSignalSpy settings(m_Model.get(), &ErrorInfoModel::settingsActivated);
        m_Model->showExtendedInfo(0);
        m_Model->showExtendedInfo(0); // the same box again
        QTRY_COMPARE(TestSupport::messageWindows().size(), 1);
        Dialogs::MessageWindow* box = TestSupport::messageWindow();
        QCOMPARE(box->windowTitle(), QStringLiteral("Corporate Directory (LDAP) Error"));
        QCOMPARE(TestSupport::standardButtons(box),
            QList<QDialogButtonBox::StandardButton>({ QDialogButtonBox::Ok, QDialogButtonBox::Cancel }));
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Ok));
        // Compared without waiting, so the signal has to arrive before clickButton() returns.
        QCOMPARE(settings.count(), 1);
        QCOMPARE(settings.at(0).at(0).value<Utils::Settings::SettingsPageType::Value>(),
            Utils::Settings::SettingsPageType::Advanced);
        QCOMPARE(settings.at(0).at(1).value<Utils::Settings::SettingsSectionType::Value>(),
            Utils::Settings::SettingsSectionType::Credentials);
        QCOMPARE(settings.at(0).at(2).value<Utils::Settings::SettingsItemTextId::Value>(),
            Utils::Settings::SettingsItemTextId::LDAPCredentials);
        // Pins the number as well as the name: a change to the enum that shifts this value fails
        // here.
        QCOMPARE(int(Utils::Settings::SettingsItemTextId::LDAPCredentials), 143);

        m_Model->ldapQueryAuthenticationFixed();
        QCOMPARE(m_Model->rowCount(), 0);
    }

    void ldapNetworkRowKeepsItsMeaningAcrossALanguageChange()
    {
        m_Model->ldapQueryAuthenticationFailed(true);
        QSignalSpy changed(m_Model.get(), &QAbstractItemModel::dataChanged);
        QEvent languageChange(QEvent::LanguageChange);
        // Sent straight to the model and handled before the call returns. The texts stay English,
        // so what counts is that the refreshed row keeps its network text and does not turn into
        // the credentials one.
        QCoreApplication::sendEvent(m_Model.get(), &languageChange);
        // One change for the one row: it is refreshed in place.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(titles(*m_Model), QStringList { "Corporate Directory (LDAP) Error" });
        QCOMPARE(
            m_Model->index(0, 0).data(Qt::StatusTipRole).toString(), QStringLiteral("Can not connect to LDAP server."));

        // Its "More" box has OK alone.
        m_Model->showExtendedInfo(0);
        QTRY_VERIFY(TestSupport::messageWindow());
        QCOMPARE(TestSupport::standardButtons(TestSupport::messageWindow()),
            QList<QDialogButtonBox::StandardButton>({ QDialogButtonBox::Ok }));
        // Removing the row closes its box.
        m_Model->ldapQueryAuthenticationFixed();
        QTRY_VERIFY(TestSupport::messageWindows().isEmpty());
    }

    void eventRowsOutliveTheStatusEvaluation()
    {
        m_Model->automaticUpdateDownloadFailed(true);
        QCOMPARE(m_Model->rowCount(), 0);
        m_Model->automaticUpdateDownloadFailed(false);
        // The repeated failure must not add a second row.
        m_Model->automaticUpdateDownloadFailed(false);
        QCOMPARE(titles(*m_Model), QStringList { "Update download failed." });
        // A sub-session change re-evaluates: the failure stays until a new download starts.
        session()->getSipSession()->setState(SubSession::None);
        QCOMPARE(titles(*m_Model), QStringList({ "Update download failed.", "Calls unavailable" }));
        m_Model->automaticUpdateDownloadInProgress();
        m_Model->automaticUpdateDownloadTriggered();
        // The failure row is gone, and the two reports together give one progress row. It stands
        // below the calls row because it was raised later.
        QCOMPARE(titles(*m_Model), QStringList({ "Calls unavailable", "Update download in progress..." }));
        // Its box opened at once.
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Update download in progress...")));
        m_Model->automaticUpdateDownloadComplete();
        QCOMPARE(titles(*m_Model), QStringList({ "Calls unavailable" }));
    }

    void invalidRowsAnswerNothing()
    {
        // The model is empty, so index(0, 0) is itself invalid.
        QCOMPARE(m_Model->data(m_Model->index(0, 0)), QVariant());
        m_Model->showExtendedInfo(5);
        m_Model->showExtendedInfo(-1);
        // A known id is shown by its enum name, an unknown one such as 42 by its number.
        QCOMPARE(ErrorInfoModel::idName(ErrorInfoModel::SIP), QStringLiteral("Models::ErrorInfoModel::Id(SIP)"));
        QCOMPARE(ErrorInfoModel::idName(42), QStringLiteral("Models::ErrorInfoModel::Id(42)"));
        QCOMPARE(m_Model->roleNames().value(ErrorInfoModel::AllowIgnoreRole), QByteArray("allowIgnore"));
    }

private:
    // Owned by m_Simulated, so the pointer is good only between init() and cleanup().
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }

    // Declared first and therefore destroyed last, after the model and the tester that depend on
    // it; cleanup() follows the same order.
    std::unique_ptr<SimulatedSession> m_Simulated;
    std::unique_ptr<ErrorInfoModel> m_Model;
    std::unique_ptr<QAbstractItemModelTester> m_Tester;
};

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestErrorInfoModel)
#include "tst_error_info_model.moc"
