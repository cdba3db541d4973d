// The General page's password change against a simulated server: the typed current password
// unlocks the new fields step by step, wrong or incomplete input is explained under its field and
// sends nothing, the server's refusal shows its text and code, and on success the password the
// server accepted is the one the session keeps, so signing in again with it works.

#include "Dialogs/message_window.h"
#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "message_boxes.h"
#include "page_fixtures.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/accounts.h"
#include "zelcor/utils/credentials/credentials_manager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Utils::Settings::GeneralPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::Utils::Credentials::CredentialsData;
using Zelcor::Utils::Credentials::CredentialsManager;
using Zelcor::Utils::Credentials::UserCredentials;

namespace {

const QString Account = QStringLiteral("demo");
const QString Password = QStringLiteral("demo");

// A signed-in demo account whose General page shows the password change.
class PasswordPage
{
public:
    // knownPassword is what the credentials store holds, not what the server has. By default both
    // are "demo"; another value, such as "stale", gives a session whose stored password differs
    // from the one the server accepts.
    explicit PasswordPage(const QString& knownPassword = Password)
        : server(Fixture::demoServiceData(), QString())
        , credentials(folder.filePath("credentials_encrypted.db"), folder.filePath("credentials.dat"))
        , session(&server, Account, &credentials, nullptr)
        , section(SettingsSectionType::Login, nullptr)
    {
        UserCredentials user;
        user.setCredentials(Zelcor::Utils::Credentials::ServiceId, CredentialsData(Account, knownPassword));
        credentials.setUserCredentials(user);
        // The password change is offered only when this option is true at the moment a section is
        // populated, so it has to be set before populate() below.
        session.config()->setValue(469, true);
        session.start();
        section.populate(&provider, SettingsConfig(&session));
        // Items are found by their text id, not by position, so a changed order fails only the
        // test that checks the order and not every test using this page.
        for (SettingsItem* item : section.getItems()) {
            if (item->getTextId() == SettingsItemTextId::UpdatePassword)
                updatePassword = item;
        }
        // Without the group, the field pointers stay null as well. A constructor cannot end the
        // test, so the check is left to the test functions.
        if (!updatePassword)
            return;
        for (SettingsItem* child : updatePassword->getChildItems()) {
            if (child->getTextId() == SettingsItemTextId::CurrentPassword)
                current = child;
            else if (child->getTextId() == SettingsItemTextId::NewPassword)
                fresh = child;
            else if (child->getTextId() == SettingsItemTextId::VerifyNewPassword)
                verify = child;
            else if (child->getTextId() == SettingsItemTextId::ForgotPassword)
                forgot = child;
        }
    }

    // True when no sub-session is in a state other than Connected, which also holds for an empty
    // list. The connection is made while events are processed, so tests poll this with QTRY_VERIFY
    // rather than ask once.
    bool sessionUp() const
    {
        for (const Zelcor::Sessions::SubSession* subSession : session.getSubSessions()) {
            if (subSession->getState() != Zelcor::Sessions::SubSession::Connected)
                return false;
        }
        return true;
    }

    // Types and commits each field, as the user does.
    void enter(SettingsItem* field, const QString& text)
    {
        // Typing and committing are separate steps: edited text alone locks or unlocks the fields
        // that follow, while setting the value brings the error texts and, after the last field,
        // the request. A test about typing alone calls setEditedText directly.
        field->setEditedText(text);
        field->setValue(text);
    }

    // Reads the password back from the credentials store under the same service id the constructor
    // wrote it to, so it shows what was saved and not what the fields display.
    QString keptPassword() const
    {
        CredentialsData data;
        credentials.getCurrentCredentials(Zelcor::Utils::Credentials::ServiceId, data);
        return data.getPassword();
    }

    // The order of these members matters. The credentials files lie in the folder, and the session
    // holds pointers to the server and the credentials, so each must be constructed first;
    // destruction runs the other way and ends the session while both still exist.
    QTemporaryDir folder;
    Zelcor::Simulation::Server server;
    CredentialsManager credentials;
    Zelcor::Sessions::SessionManagerBase session;
    GeneralPageHandler provider { nullptr };
    SettingsSection section;
    // Filled by the constructor's search and null where an item was not found. The page only
    // points at these items and never deletes them.
    SettingsItem* updatePassword = nullptr;
    SettingsItem* current = nullptr;
    SettingsItem* fresh = nullptr;
    SettingsItem* verify = nullptr;
    SettingsItem* forgot = nullptr;
};

} // namespace

// Each test function builds its own PasswordPage with its own folder, server and session, so a
// password changed in one test is unknown to the next.
class TestPasswordUpdate : public QObject
{
    Q_OBJECT

private slots:
    void theGroupHoldsItsFieldsInOrder()
    {
        PasswordPage page;
        QVERIFY(page.updatePassword);
        QVERIFY(!page.updatePassword->isOn());
        QTRY_VERIFY(page.sessionUp());
        // Polled like the session state, because the group need not be usable the moment the page
        // has been built.
        QTRY_VERIFY(page.updatePassword->isEnabled());
        QList<int> ids;
        for (const SettingsItem* child : page.updatePassword->getChildItems())
            ids << child->getTextId();
        // Comparing whole lists checks the order and the number of the children at once, so an
        // additional field fails here too.
        QCOMPARE(ids,
            QList<int>({ SettingsItemTextId::CurrentPassword, SettingsItemTextId::ForgotPassword,
                SettingsItemTextId::NewPassword, SettingsItemTextId::VerifyNewPassword }));
        // The group is usable, yet the new fields stay locked because no current password has been
        // typed.
        QVERIFY(!page.fresh->isEnabled());
        QVERIFY(!page.verify->isEnabled());
    }

    void withoutTheServerOptionThereIsNoGroup()
    {
        PasswordPage page;
        // The page has already populated its own section with the option on. Only the second
        // section, filled by the same handler after the change, shows the effect: three items and
        // no password group.
        page.session.config()->setValue(469, false);
        SettingsSection login(SettingsSectionType::Login, nullptr);
        login.populate(&page.provider, SettingsConfig(&page.session));
        QCOMPARE(login.getItems().size(), 3);
    }

    void typingTheRightCurrentPasswordUnlocksTheNextFields()
    {
        PasswordPage page;
        page.updatePassword->setOn(true);
        // "dem" is the beginning of the right password and still unlocks nothing: the whole text
        // has to match. Nothing is committed in this test, so the locks follow the typing alone.
        page.current->setEditedText("dem");
        QVERIFY(!page.fresh->isEnabled());
        page.current->setEditedText(Password);
        QVERIFY(page.fresh->isEnabled());
        QVERIFY(!page.verify->isEnabled());
        // A single character in the new field is enough to unlock the repetition.
        page.fresh->setEditedText("n");
        QVERIFY(page.verify->isEnabled());
        // One character too many locks both fields again, even though the new field already has
        // text.
        page.current->setEditedText("demo!");
        QVERIFY(!page.fresh->isEnabled());
        QVERIFY(!page.verify->isEnabled());
    }

    void badInputIsExplainedAndSendsNothing()
    {
        PasswordPage page;
        // The handler emits this signal to ask for the change, so a count of zero at the end
        // covers all the inputs below.
        QSignalSpy sent(&page.provider, &GeneralPageHandler::updatePassword);
        page.updatePassword->setOn(true);

        page.enter(page.current, "wrong");
        QCOMPARE(page.current->getErrorText(), QString("Current password isn't correct"));

        // Committing the right password takes away the error left by the wrong one.
        page.enter(page.current, Password);
        QCOMPARE(page.current->getErrorText(), QString());
        page.enter(page.fresh, "New-Pass-1");
        page.enter(page.verify, "New-Pass-2");
        QCOMPARE(page.verify->getErrorText(), QString("New passwords don't match"));

        // Emptying the new field while it is usable.
        page.enter(page.fresh, QString());
        QCOMPARE(page.fresh->getErrorText(), QString("New password can't be empty"));

        // An emptied current password is no change either, with matching new ones.
        page.enter(page.current, QString());
        // The repetition was last given "New-Pass-2", so the new passwords now agree and the empty
        // current password is the one thing left to stop the request. Unlike a wrong one, it
        // brings no error text.
        page.enter(page.fresh, "New-Pass-2");
        QCOMPARE(page.current->getErrorText(), QString());
        QCOMPARE(sent.count(), 0);
    }

    void anAcceptedChangeKeepsThePasswordTheServerAccepted()
    {
        PasswordPage page;
        QTRY_VERIFY(page.sessionUp());
        // Two signals mark the two ends of a change: the handler's request and the session's
        // report of the answer.
        QSignalSpy sent(&page.provider, &GeneralPageHandler::updatePassword);
        QSignalSpy result(&page.session, &Zelcor::Sessions::SessionManagerBase::passwordChangeResult);
        page.updatePassword->setOn(true);
        page.enter(page.current, Password);
        page.enter(page.fresh, "New-Pass-1");
        page.enter(page.verify, "New-Pass-1");
        // Three fields were committed but one request went out: it waits for the repetition to
        // match. Its arguments are the current password first, then the new one.
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0), QVariantList({ Password, "New-Pass-1" }));
        // No events have been processed since the request, so the answer cannot have arrived and
        // the waiting state can be checked without a race.
        QVERIFY(page.updatePassword->isWaiting());
        QVERIFY(page.fresh->isReadOnly());
        // A late edit does not reach the request: the field is read-only while it waits.
        page.enter(page.fresh, "Other-Pass");
        page.enter(page.verify, "Other-Pass");
        QCOMPARE(sent.count(), 1);

        // Polling processes events, which lets the answer in; waiting and read-only must both end
        // with it.
        QTRY_COMPARE(result.count(), 1);
        QVERIFY(!page.updatePassword->isWaiting());
        QVERIFY(!page.fresh->isReadOnly());
        // The late "Other-Pass" must not show up here: what is kept is the password that was sent.
        QCOMPARE(page.keptPassword(), QString("New-Pass-1"));
        // The user is told, and the form closes with no password left in it.
        Dialogs::MessageWindow* told = nullptr;
        // The macro evaluates its expression again on each poll, so the assignment inside it
        // leaves the window in the pointer once it has appeared.
        QTRY_VERIFY((told = TestSupport::messageWindow(QStringLiteral("Password Changed"))));
        QCOMPARE(TestSupport::messageText(told), QStringLiteral("Your password has been changed."));
        // Deleted by the test so that the window does not outlive it and turn up in a later
        // search.
        delete told;
        QVERIFY(!page.updatePassword->isOn());
        for (SettingsItem* field : { page.current, page.fresh, page.verify })
            QCOMPARE(field->getValue(), QString());
        // Asks the server's accounts directly: the new password signs in and the old one no longer
        // does.
        QVERIFY(page.server.accounts().authenticate(Account, "New-Pass-1").succeeded());
        QVERIFY(!page.server.accounts().authenticate(Account, Password).succeeded());
    }

    void aRefusalShowsTheServersTextAndCode()
    {
        // The session believes in a password the server no longer has.
        PasswordPage page("stale");
        QTRY_VERIFY(page.sessionUp());
        QSignalSpy result(&page.session, &Zelcor::Sessions::SessionManagerBase::passwordChangeResult);
        page.updatePassword->setOn(true);
        // The page compares with the stored password, which is "stale" too, so the fields unlock
        // without an error and the decision falls to the server.
        page.enter(page.current, "stale");
        page.enter(page.fresh, "New-Pass-1");
        page.enter(page.verify, "New-Pass-1");
        QTRY_COMPARE(result.count(), 1);
        // The refusal appears on the group and not under a field, with the server's text on the
        // first line and the code on the second.
        QCOMPARE(page.updatePassword->getErrorText(), QString("The current password is not correct.\nError Code: 403"));
        // A refused change leaves both sides as they were: the store keeps "stale" and the server
        // still accepts its own password.
        QCOMPARE(page.keptPassword(), QString("stale"));
        QVERIFY(page.server.accounts().authenticate(Account, Password).succeeded());
    }

    void switchingOffClearsTheFieldsAndErrors()
    {
        PasswordPage page;
        page.updatePassword->setOn(true);
        page.enter(page.current, "wrong");
        // Makes sure there is an error to clear; otherwise the checks after switching off would
        // pass without proving anything.
        QVERIFY(!page.current->getErrorText().isEmpty());
        page.updatePassword->setOn(false);
        QCOMPARE(page.current->getValue(), QString());
        QCOMPARE(page.current->getErrorText(), QString());
    }
};

// A full application object is needed here because an accepted change opens a message window.
QTEST_MAIN(TestPasswordUpdate)
#include "tst_password_update.moc"
