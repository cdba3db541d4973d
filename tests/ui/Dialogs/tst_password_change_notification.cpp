// The password change dialog driven through its widgets: the texts of every state, local
// validation, and a change sent to the simulated service (accepted, refused, network failure),
// with what the dialog reports to the core client when it closes.

#include "Dialogs/password_change_notification.h"
#include "Utils/forgot_password_url.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Dialogs::PasswordChangeNotification;
using Zelcor::Utils::Credentials::CredentialsData;
using Zelcor::Utils::Credentials::UserCredentials;

namespace {

// The key under which the user's service credentials are filed. offlineCredentials stores under
// it, the dialogs are built with it and the password checks read back with it, so these have to
// agree.
constexpr int serviceType = 2;
// Has to equal the password of the account in serviceData(). That JSON is a raw literal and cannot
// refer to this constant, so a change to one needs the same change in the other, or signIn fails.
const QString annPassword = QStringLiteral("Ann-Secret-4711");

// Looks a widget up by its object name at any depth below the dialog. A miss, whether from another
// name or from a type other than T, gives null and logs the name, so a renamed widget shows up in
// the test output.
template <typename T> T* part(QWidget* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// The button is found by its standard role and not by its text, because the text changes with the
// state: "Update Now", "Update" or "OK".
QPushButton* okButton(QWidget* dialog)
{
    return part<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok);
}

QPushButton* cancelButton(QWidget* dialog)
{
    return part<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Cancel);
}

QString message(QWidget* dialog)
{
    return part<QLabel>(dialog, "textLabel")->text();
}

// Sends real key presses, which are added to what a field already holds, so the three fields must
// be empty beforehand. An empty string presses no key and leaves its field as it is.
void type(QWidget* dialog, const QString& current, const QString& replacement, const QString& verify)
{
    QTest::keyClicks(part<QLineEdit>(dialog, "oldPassEdit"), current);
    QTest::keyClicks(part<QLineEdit>(dialog, "newPassEdit"), replacement);
    QTest::keyClicks(part<QLineEdit>(dialog, "newPassEdit2"), verify);
}

// Credentials built without the client. The sign of daysLeft picks the message: -3 reads "expired
// 3 day(s) ago", 2 reads "expires in 2 day(s)". "Old-1" is the password that the dialog's local
// check accepts as the current one.
UserCredentials offlineCredentials(int daysLeft)
{
    UserCredentials credentials;
    credentials.setCredentials(serviceType, CredentialsData(QStringLiteral("ann"), QStringLiteral("Old-1"), daysLeft));
    return credentials;
}

// The tests depend on several values in here: signIn uses the user name, annPassword repeats the
// password, and passwordExpiryDays 3 is the number expected in the message of
// changeThroughTheService.
QByteArray serviceData()
{
    return R"({
        "version": 1,
        "server": { "name": "Password service", "domain": "pwd.test" },
        "directory": [ { "id": "ann", "displayName": "Ann Example" } ],
        "accounts": [ { "userName": "ann", "password": "Ann-Secret-4711", "displayName": "Ann Example",
                        "directoryId": "ann", "passwordExpiryDays": 3 } ],
        "configuration": { "0": false },
        "subSessions": [ "XMPP" ]
    })";
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and the client made in initTestCase is
// shared. Most tests build a dialog from offlineCredentials and feed it answers by hand; the last
// two work through the client. changeThroughTheService alters the account's password and leaves a
// session open, which networkErrorCanOnlyBeDismissed then ends, so moving these two changes what
// they start from.
class TestPasswordChangeNotification : public QObject
{
    Q_OBJECT

private:
    // A dialog wired to the core client as the default run mode wires it.
    PasswordChangeNotification* connectedDialog(bool sessionOpen)
    {
        // The client's credentials are handed over at this moment, which is why
        // changeThroughTheService signs in before it asks for a dialog.
        auto* dialog
            = new PasswordChangeNotification(m_Client->getUserCredentials(), serviceType, sessionOpen, false, false);
        // Carries an accepted password to the credentials manager, where changeThroughTheService
        // reads it back with getCurrentCredentials.
        connect(dialog, &PasswordChangeNotification::saveCredentials, m_Client->getCredentialsManager(),
            &Zelcor::Utils::Credentials::CredentialsManager::addCredentials);
        // The request leaves the dialog here. Its outcome comes back through one of two
        // connections below: passwordChangeResult leads to state 3 or 4, pwdUpdateNetworkError to
        // state 5.
        connect(
            dialog, &PasswordChangeNotification::sendCredentials, m_Client.data(), &Zelcor::Client::sendCredentials);
        connect(dialog, &PasswordChangeNotification::pwdUpdateFailedOrCancelled, m_Client.data(),
            &Zelcor::Client::pwdUpdateFailedOrCancelled);
        connect(m_Client.data(), &Zelcor::Client::passwordChangeResult, dialog,
            &PasswordChangeNotification::passwordChangeResult);
        connect(m_Client.data(), &Zelcor::Client::pwdUpdateNetworkError, dialog,
            &PasswordChangeNotification::pwdUpdateNetworkError);
        return dialog;
    }

    // Starts the sign-in and runs the event loop until a session exists, for at most five seconds.
    // A session that is already open satisfies the wait at once, so a caller that wants to test a
    // password has to sign out first.
    bool signIn(const QString& password)
    {
        Zelcor::LoginHandler* handler = m_Client->getLoginHandler();
        handler->setUsername(QStringLiteral("ann"));
        handler->setPassword(password);
        // Must stay off: changeThroughTheService later checks that no password of this user is
        // remembered.
        handler->setRememberPassword(false);
        handler->beginSignin();
        return QTest::qWaitFor([this] { return m_Client->currentSession() != nullptr; }, 5000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Folder.isValid());
        const QString dataFile = m_Folder.filePath(QStringLiteral("service.json"));
        QFile file(dataFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(serviceData());
        // Closing flushes the buffered JSON to disk, so the complete file is there before the
        // client is created.
        file.close();
        // The path is stored before the client exists, so the client finds it at whatever point it
        // reads the setting.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Client::serviceDataFileKey(), dataFile);
        m_Client.reset(new Zelcor::Client(nullptr, nullptr));
        QVERIFY(m_Client->Initialize(m_Folder.filePath(QStringLiteral("credentials_encrypted.db")),
            m_Folder.filePath(QStringLiteral("credentials.dat")), nullptr));
        // The spy is set up before the call because the signal may come while
        // createProxyInitializer is still running. wait() notices only later emissions, hence the
        // look at count() first.
        QSignalSpy proxyReady(m_Client.data(), &Zelcor::Client::proxyInitializerFinished);
        m_Client->createProxyInitializer();
        QVERIFY(proxyReady.count() || proxyReady.wait(5000));
        Zelcor::LoginHandler* handler = m_Client->getLoginHandler();
        handler->initLoginUi(true, false);
        // The tests that sign in start from a handler that has settled in SignedOut. The enum
        // values are compared as int so that a failure prints both numbers.
        QTRY_COMPARE(int(handler->getLoginState()), int(Zelcor::LoginHandler::SignedOut));
    }

    void cleanupTestCase() { m_Client.reset(); }

    // Each state's message, title and buttons; reached the way the user and the client reach it.
    void statesShowTheirTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<bool>("inputShown");
        // The 3 comes from offlineCredentials(-3) in the test body. The notice and the entry form
        // share this text.
        const QString expired = QStringLiteral("Your password expired 3 day(s) ago. Please update your password.");
        const QString update = QStringLiteral("Update Password");
        const QString failed = QStringLiteral("Password update failed");
        QTest::newRow("0 notice") << 0 << expired << update << "Update Now" << true << true << false;
        QTest::newRow("1 entry") << 1 << expired << update << "Update" << true << true << true;
        // While a request is under way both buttons are dead. Cancel stays visible, and the test
        // body expects it to be disabled in this state alone.
        QTest::newRow("2 sending") << 2 << "Sending request, please wait..." << update << "Update" << false << true
                                   << false;
        QTest::newRow("3 success") << 3 << "The password has been changed successfully." << update << "OK" << true
                                   << false << false;
        // The server's text and its code are joined by a line break: QviErrorInfo(403, "Not
        // allowed") becomes "Not allowed", then "Error Code:403".
        QTest::newRow("4 server error") << 4 << "Not allowed\nError Code:403" << failed << "OK" << true << false
                                        << false;
        QTest::newRow("5 network error") << 5 << "Password update failed. Please check your network connection."
                                         << failed << "OK" << true << false << false;
    }

    // State 0 comes from showNotice, the others start from showForEntry. From state 2 on a valid
    // change is typed and sent. Nothing is connected to sendCredentials here, so the dialog stays
    // in state 2 until the test calls the slot that brings success, refusal or network failure.
    void statesShowTheirTexts()
    {
        QFETCH(int, state);
        QPointer<PasswordChangeNotification> dialog
            = new PasswordChangeNotification(offlineCredentials(-3), serviceType, true, false, false);
        QSignalSpy sent(dialog.data(), &PasswordChangeNotification::sendCredentials);
        if (state == 0) {
            dialog->showNotice();
        } else {
            dialog->showForEntry();
            if (state >= 2) {
                type(dialog, QStringLiteral("Old-1"), QStringLiteral("New-2"), QStringLiteral("New-2"));
                okButton(dialog)->click();
                // Proves that the entries passed the local check. Without a request under way, the
                // answers fed in below would not be testing the sending dialog.
                QCOMPARE(sent.count(), 1);
            }
            if (state == 3)
                dialog->passwordChangeResult(true, Zelcor::Qvi::QviErrorInfo());
            else if (state == 4)
                dialog->passwordChangeResult(false, Zelcor::Qvi::QviErrorInfo(403, QStringLiteral("Not allowed")));
            else if (state == 5)
                dialog->pwdUpdateNetworkError();
        }
        QCOMPARE(dialog->state(), state);
        QTEST(message(dialog), "text");
        QTEST(dialog->windowTitle(), "title");
        QTEST(okButton(dialog)->text(), "okText");
        // Screen readers announce the accessible name, so it has to follow the visible text
        // through the changes of state.
        QCOMPARE(okButton(dialog)->accessibleName(), okButton(dialog)->text());
        QTEST(okButton(dialog)->isEnabled(), "okEnabled");
        QCOMPARE(cancelButton(dialog)->isEnabled(), state != 2);
        QTEST(cancelButton(dialog)->isVisible(), "cancelShown");
        QTEST(part<QWidget>(dialog, "inputWidget")->isVisible(), "inputShown");
        // From state 3 on OK is the only button shown and should hold the focus. A widget has
        // focus only in the active window, so the check gives way where the test window was not
        // activated.
        if (state >= 3)
            QVERIFY(okButton(dialog)->hasFocus() || !dialog->isActiveWindow());
        dialog->close();
        // The dialog deletes itself after closing, and the QPointer turns null when that has
        // happened. This holds in state 2 as well, with the request still unanswered.
        QTRY_VERIFY(!dialog);
    }

    // Entry offers the remember choice and the forgotten-password address as a link.
    void entryOffersRememberAndForgottenPassword()
    {
        // Stored before the dialog is built, so that the check box can start out ticked from it.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::RememberPassword, true);
        QPointer<PasswordChangeNotification> dialog
            = new PasswordChangeNotification(offlineCredentials(2), serviceType, true, false, false);
        dialog->showForEntry();
        QVERIFY(part<QCheckBox>(dialog, "rememberPwdcheckBox")->isVisible());
        QVERIFY(part<QCheckBox>(dialog, "rememberPwdcheckBox")->isChecked());
        auto* link = part<QLabel>(dialog, "forgotPwdLink");
        const QUrl url = Utils::forgotPasswordUrl();
        // The address may be empty. The label must then be hidden, and there is no link text to
        // compare.
        QCOMPARE(link->isVisible(), !url.isEmpty());
        if (!url.isEmpty()) {
            QVERIFY(link->openExternalLinks());
            // The address goes into the href in its percent-encoded form, so the comparison
            // encodes it the same way.
            QVERIFY(link->text().contains(QStringLiteral("href=\"%1\"").arg(url.toString(QUrl::FullyEncoded))));
            QVERIFY(link->text().contains(QStringLiteral(">Forgot Password?</a>")));
        }
        QCOMPARE(message(dialog), QStringLiteral("Your password expires in 2 day(s). Please update your password."));
        // Switched off again for the tests that follow, since changeThroughTheService expects the
        // new password not to be remembered.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::RememberPassword, false);
        dialog->close();
        QTRY_VERIFY(!dialog);
    }

    // Only the first failure is marked, and nothing reaches the core client.
    void validationMarksTheFirstFailure_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("verify");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        // Two things are wrong in this row, the current password and the empty new one. Only the
        // first is marked, which fixes the order of the checks: current password, then new
        // password, then its repetition.
        QTest::newRow("wrong current, new fields empty") << "Wrong"
                                                         << ""
                                                         << ""
                                                         << "oldPassEdit"
                                                         << "Check Password";
        QTest::newRow("empty current") << ""
                                       << "New-2"
                                       << "New-2"
                                       << "oldPassEdit"
                                       << "Check Password";
        QTest::newRow("empty new") << "Old-1"
                                   << ""
                                   << ""
                                   << "newPassEdit"
                                   << "Cannot be Empty";
        // When the two new entries differ, the repetition is marked and not the new password
        // itself.
        QTest::newRow("mismatch") << "Old-1"
                                  << "New-2"
                                  << "New-3"
                                  << "newPassEdit2"
                                  << "Check Password";
    }

    void validationMarksTheFirstFailure()
    {
        QFETCH(QString, field);
        QFETCH(QString, warning);
        QPointer<PasswordChangeNotification> dialog
            = new PasswordChangeNotification(offlineCredentials(-3), serviceType, false, false, false);
        QSignalSpy sent(dialog.data(), &PasswordChangeNotification::sendCredentials);
        dialog->showForEntry();
        QFETCH(QString, current);
        QFETCH(QString, replacement);
        QFETCH(QString, verify);
        type(dialog, current, replacement, verify);
        okButton(dialog)->click();
        // A failed check neither emits the request nor leaves the entry state, so the user can
        // correct the input in place.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(dialog->state(), 1);
        auto* warningLabel = part<QLabel>(dialog, "warningLabel");
        QVERIFY(warningLabel->isVisible());
        QCOMPARE(warningLabel->text(), warning);
        // The three fields are checked together, so a mark on a wrong field fails as surely as a
        // missing one. The mark is a red style plus the warning added to the accessible name: the
        // first row gives "Current Password, Check Password" on oldPassEdit and leaves the other
        // two plain.
        for (const char* name : { "oldPassEdit", "newPassEdit", "newPassEdit2" }) {
            auto* edit = part<QLineEdit>(dialog, name);
            const bool marked = field == QLatin1String(name);
            QCOMPARE(edit->styleSheet().contains(QLatin1String("red")), marked);
            QCOMPARE(edit->accessibleName().endsWith(QStringLiteral(", ") + warning), marked);
        }
        // Correcting the entry and sending clears the marks.
        for (const char* name : { "oldPassEdit", "newPassEdit", "newPassEdit2" })
            part<QLineEdit>(dialog, name)->clear();
        // Works only because the fields were cleared: typed keys are added to the old text, and
        // "Wrong" would have become "WrongOld-1".
        type(dialog, QStringLiteral("Old-1"), QStringLiteral("New-2"), QStringLiteral("New-2"));
        // Return in the last field has to send the change just as a click on OK does.
        QTest::keyClick(part<QLineEdit>(dialog, "newPassEdit2"), Qt::Key_Return);
        QCOMPARE(sent.count(), 1);
        // The request carries the current password first and the new one second; the repetition is
        // used for the local check and is not sent.
        QCOMPARE(sent.first(), (QVariantList { QStringLiteral("Old-1"), QStringLiteral("New-2") }));
        QVERIFY(!warningLabel->isVisible());
        QCOMPARE(part<QLineEdit>(dialog, "oldPassEdit")->accessibleName(), QStringLiteral("Current Password"));
        dialog->close();
        QTRY_VERIFY(!dialog);
    }

    // How each way of leaving reports to the core library, with and without a session.
    void closingReports_data()
    {
        QTest::addColumn<bool>("sessionOpen");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("byCancel");
        QTest::addColumn<QString>("report");
        // With a session open, leaving the notice or the entry form reports expiryNotifyCancelled,
        // while leaving after a result reports none of the three signals.
        QTest::newRow("session, notice, closed") << true << 0 << false << "expiryNotifyCancelled";
        QTest::newRow("session, entry, Cancel") << true << 1 << true << "expiryNotifyCancelled";
        QTest::newRow("session, success, OK") << true << 3 << false << "";
        QTest::newRow("session, network error, OK") << true << 5 << false << "";
        // Without a session, giving up and failing look the same to the receiver:
        // pwdUpdateFailedOrCancelled with false, which the recording lambda writes as "0".
        QTest::newRow("no session, entry, Cancel") << false << 1 << true << "failedOrCancelled 0";
        QTest::newRow("no session, network error, OK") << false << 5 << false << "failedOrCancelled 0";
        QTest::newRow("no session, success, OK") << false << 3 << false << "successful";
    }

    void closingReports()
    {
        QFETCH(bool, sessionOpen);
        QFETCH(int, state);
        QFETCH(bool, byCancel);
        QPointer<PasswordChangeNotification> dialog
            = new PasswordChangeNotification(offlineCredentials(-3), serviceType, sessionOpen, false, false);
        // Gathers the three possible signals in one list, so a second or unexpected report fails
        // the comparison at the end just like a missing one.
        QStringList reports;
        connect(dialog, &PasswordChangeNotification::expiryNotifyCancelled, this,
            [&reports] { reports << QStringLiteral("expiryNotifyCancelled"); });
        connect(dialog, &PasswordChangeNotification::pwdUpdateFailedOrCancelled, this,
            [&reports](bool stamp) { reports << QStringLiteral("failedOrCancelled %1").arg(stamp); });
        connect(dialog, &PasswordChangeNotification::pwdUpdateSuccessful, this,
            [&reports] { reports << QStringLiteral("successful"); });
        if (state == 0) {
            dialog->showNotice();
        } else {
            dialog->showForEntry();
            if (state >= 3) {
                type(dialog, QStringLiteral("Old-1"), QStringLiteral("New-2"), QStringLiteral("New-2"));
                okButton(dialog)->click();
                if (state == 3)
                    dialog->passwordChangeResult(true, Zelcor::Qvi::QviErrorInfo());
                else
                    dialog->pwdUpdateNetworkError();
            }
        }
        QCOMPARE(dialog->state(), state);
        if (byCancel)
            cancelButton(dialog)->click();
        else if (state == 0)
            dialog->close();
        else
            okButton(dialog)->click();
        // The reports are compared only after the dialog is gone, so a signal emitted late in
        // closing is counted too.
        QTRY_VERIFY(!dialog);
        QFETCH(QString, report);
        // An empty text in the table means that no report is expected. It has to become an empty
        // list, because a list holding one empty string would not match.
        QCOMPARE(reports, report.isEmpty() ? QStringList() : QStringList { report });
    }

    // The notice's OK asks for the password settings page.
    void noticeOpensThePasswordSettings()
    {
        QPointer<PasswordChangeNotification> dialog
            = new PasswordChangeNotification(offlineCredentials(1), serviceType, true, false, false);
        QSignalSpy settings(dialog.data(), &PasswordChangeNotification::openSettings);
        dialog->showNotice();
        // In the notice OK sends no typed passwords as it does in the entry form. It emits
        // openSettings with exactly these three numbers and then closes the dialog.
        okButton(dialog)->click();
        QCOMPARE(settings.count(), 1);
        QCOMPARE(settings.first(), (QVariantList { 0, 1, 4 }));
        QTRY_VERIFY(!dialog);
    }

    // Against the simulated service: a refused change shows the server's answer and lets the user
    // try again; an accepted one keeps the new password in the user's credentials only.
    void changeThroughTheService()
    {
        QVERIFY(signIn(annPassword));
        QPointer<PasswordChangeNotification> dialog = connectedDialog(true);
        QSignalSpy saved(dialog.data(), &PasswordChangeNotification::saveCredentials);
        dialog->showForEntry();
        QCOMPARE(message(dialog), QStringLiteral("Your password expires in 3 day(s). Please update your password."));

        // The same password again: the server refuses it.
        type(dialog, annPassword, annPassword, annPassword);
        // The entries pass the local check: the current password is right, the new one is not
        // empty and its repetition matches. That the new password equals the old one is left for
        // the service to refuse.
        okButton(dialog)->click();
        QTRY_COMPARE(dialog->state(), 4);
        QVERIFY(message(dialog).startsWith(
            QStringLiteral("The new password must differ from the current one.\nError Code:")));
        // Only the form of the code is fixed here, one or more digits at the very end, so the
        // service may choose the number.
        QVERIFY(message(dialog).contains(QRegularExpression(QStringLiteral("Error Code:\\d+$"))));
        QCOMPARE(saved.count(), 0);
        // After a refusal OK leads back to the entry form, unlike after success or a network
        // failure, where it closes the dialog. The current password field must come back empty,
        // since the next attempt types into it.
        okButton(dialog)->click();
        QCOMPARE(dialog->state(), 1);
        QCOMPARE(part<QLineEdit>(dialog, "oldPassEdit")->text(), QString());

        type(dialog, annPassword, QStringLiteral("Ann-Newer-99"), QStringLiteral("Ann-Newer-99"));
        okButton(dialog)->click();
        QTRY_COMPARE(dialog->state(), 3);
        QCOMPARE(message(dialog), QStringLiteral("The password has been changed successfully."));
        QCOMPARE(saved.count(), 1);
        // The first argument of the only emission. The new password is checked twice: in the
        // signal's own data here, and below in the credentials manager that received it.
        const auto credentials = saved.first().first().value<UserCredentials>();
        QCOMPARE(credentials.getCredentials(serviceType).getPassword(), QStringLiteral("Ann-Newer-99"));
        CredentialsData data;
        QVERIFY(m_Client->getCredentialsManager()->getCurrentCredentials(serviceType, data));
        QCOMPARE(data.getPassword(), QStringLiteral("Ann-Newer-99"));
        // Remember-password is off: the new password is not written anywhere.
        QVERIFY(!m_Client->getCredentialsManager()->hasRememberedPassword(QStringLiteral("ann")));
        okButton(dialog)->click();
        QTRY_VERIFY(!dialog);

        // The server took it: the next sign-in needs the new password.
        QSignalSpy closed(m_Client.data(), &Zelcor::Client::sessionClosed);
        m_Client->cbActionSignout();
        QVERIFY(closed.count() || closed.wait(5000));
        // The closed session and the login state are reported separately, so both are awaited
        // before the handler is asked to sign in again.
        QTRY_COMPARE(int(m_Client->getLoginHandler()->getLoginState()), int(Zelcor::LoginHandler::SignedOut));
        QVERIFY(signIn(QStringLiteral("Ann-Newer-99")));
    }

    // Without a connection the change cannot be sent; the dialog can only be dismissed.
    void networkErrorCanOnlyBeDismissed()
    {
        // The previous test ends signed in. This one needs the client to have no session, so that
        // the change has no connection to go through.
        if (m_Client->currentSession()) {
            QSignalSpy closed(m_Client.data(), &Zelcor::Client::sessionClosed);
            m_Client->cbActionSignout();
            QVERIFY(closed.count() || closed.wait(5000));
        }
        QTRY_VERIFY(!m_Client->currentSession());
        QPointer<PasswordChangeNotification> dialog = connectedDialog(false);
        QSignalSpy cancelled(dialog.data(), &PasswordChangeNotification::pwdUpdateFailedOrCancelled);
        QSignalSpy saved(dialog.data(), &PasswordChangeNotification::saveCredentials);
        dialog->showForEntry();
        // Taken from the client because the earlier test has changed the password. The local check
        // must accept it, or the request would not be sent and state 5 not reached.
        const QString current = m_Client->getUserCredentials().getCredentials(serviceType).getPassword();
        type(dialog, current, QStringLiteral("Ann-Offline-1"), QStringLiteral("Ann-Offline-1"));
        okButton(dialog)->click();
        QTRY_COMPARE(dialog->state(), 5);
        QCOMPARE(message(dialog), QStringLiteral("Password update failed. Please check your network connection."));
        QVERIFY(!cancelButton(dialog)->isVisible());
        QCOMPARE(saved.count(), 0);
        okButton(dialog)->click();
        QTRY_VERIFY(!dialog);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(cancelled.first().first().toBool(), false);
    }

private:
    // Declared before m_Client and therefore destroyed after it, so the service file and the
    // credential files stay in place for as long as the client lives.
    QTemporaryDir m_Folder;
    QScopedPointer<Zelcor::Client> m_Client;
};

QTEST_MAIN(TestPasswordChangeNotification)
#include "tst_password_change_notification.moc"
