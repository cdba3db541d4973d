// The main window's popup-menu handler over the signed-in demo account: each request the handler
// raises reaches what it is for (the window's menus, its slots, the history, the own photo), and
// the own header's picture asks for a new photo file and takes only local files.

#include "log_file.h"
#include "main_window_fixture.h"
#include "message_boxes.h"
#include "scene.h"
#include "top_level.h"

#include "Models/creation_ui_modes.h"
#include "Models/tabbed_communications_model.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/selection_handler_base.h"
#include "Utils/chooser_folder.h"
#include "menu_model_entries.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/timeline.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QQuickImageProvider>
#include <QtTest>

#include <memory>

using Models::CreationUiModes;
using TestSupport::listedContacts;
using TestSupport::MainWindowFixture;
using TestSupport::MainWindowMenuActions;
using TestSupport::MainWindowTestEnvironment;
using Zelcor::Contacts::IContact;
using Zelcor::Models::TimelineFilter;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Window title of the question asked before contacts or voicemails are deleted. The tests find the
// box by this title, so it has to match the shown text exactly.
const QString confirmDeletion = QStringLiteral("Confirm Deletion");

// A picture file of one colour.
QString writePicture(const QTemporaryDir& dir, const QString& name, QColor colour)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    // An empty path tells the caller that saving failed; the file lives only as long as the
    // caller's temporary directory.
    return image.save(path) ? path : QString();
}

} // namespace

// Most tests here emit a signal of the popup-menu handler directly, as if a menu entry had been
// chosen, and then look at the window, the open dialogs or the requests the simulated server
// recorded. Every test gets a new window and fixture from init(), while the environment and the
// menu actions are kept for the whole run. Some requests ask the user first: contact removal is
// answered while the emit is still running, voicemail deletion after it has returned, and the
// tests have to arrange their answers accordingly.
class TestMainWindowMenuHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_Environment.start()); }
    void init()
    {
        m_Environment.userSettings.clear();
        m_Fixture.reset(new MainWindowFixture({}, {}, true, &m_MenuActions));
        QVERIFY(window()->activate());
        // The contacts arrive after the window is activated, so the list is awaited; tests that
        // pick contacts by row depend on it being filled.
        QTRY_VERIFY(listedContacts(contactList()).size() >= 3);
        // Drops what was recorded while the window started, so that the tests can compare exact
        // numbers of requests.
        recorder().clear();
    }
    void cleanup()
    {
        // Runs after a failed test too, when a question or file dialog may still be open. They are
        // closed before the fixture goes, so none is left for the next test's lookup by title or
        // type.
        TestSupport::closeMessageWindows();
        for (QFileDialog* dialog : TestSupport::topLevels<QFileDialog>())
            dialog->reject();
        m_Fixture.reset();
    }
    void cleanupTestCase() { m_Environment.stop(); }

    void handlerIsPublishedAndSharesTheWindowsChecksAndTextActions()
    {
        QVERIFY(handler());
        QCOMPARE(m_Fixture->published<Utils::MenuHandler>("menuHandler"), handler());
        QAction* onTop = m_MenuActions.getAction(Providers::MenuActionId::ActionAlwaysOnTop);
        QVERIFY(onTop->isCheckable());
        QVERIFY(!onTop->isChecked());
        // The window hands out its text actions as a plain QObject; the cast gives both sides of
        // the comparison one type. It is identity that counts: the window and the handler share
        // one object.
        QCOMPARE(window()->textFieldActionsHandler(), static_cast<QObject*>(handler()->getTextFieldActionsHandler()));

        QAction* firstName = m_MenuActions.getAction(Providers::MenuActionId::ActionContactSortByFirstName);
        QAction* lastName = m_MenuActions.getAction(Providers::MenuActionId::ActionContactSortByLastName);
        // Last name is chosen first and first name second, so both actions are seen checked and
        // unchecked whatever the initial sort order was.
        window()->contactSortByLastNameTriggered();
        QVERIFY(firstName->isCheckable() && lastName->isCheckable());
        QVERIFY(!firstName->isChecked() && lastName->isChecked());
        window()->contactSortByFirstNameTriggered();
        QVERIFY(firstName->isChecked() && !lastName->isChecked());
    }

    // Rows 1 and 2: a popup opens as the window's menu; the next one first deletes it.
    void popupsOpenInTheWindowOneAtATime()
    {
        QSignalSpy opened(window(), &QML::Window::openQmlMenu);
        // The QPointer turns null when the menu is destroyed, which is how the test later sees
        // that the next popup deleted this one.
        QPointer<QMenu> first = new QMenu;
        first->addAction(QStringLiteral("First"));
        emit handler()->openMenu(first, QPoint(3, 4), true, nullptr);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toPoint(), QPoint(3, 4));
        QCOMPARE(TestSupport::shownEntries(window()->menuModel()), QStringList { QStringLiteral("First") });

        handler()->showNewTabButtonMenu();
        // The menu was created without a parent and is not deleted here: the window disposes of it
        // when the next popup opens.
        QVERIFY(!first);
        QCOMPARE(opened.count(), 2);
        QVERIFY(TestSupport::shownEntries(window()->menuModel()).contains(QStringLiteral("New Contact")));
    }

    // The call controls' More button opens the active communications' popup of their call,
    // without the entries the controls have as buttons; it shows in the window of the controls.
    void callControlsOpenTheirCallsPopup()
    {
        Zelcor::Controllers::CommsSessionController* comms = m_Fixture->session()->commsSessionController();
        QVERIFY(comms->createCall(QStringLiteral("+15550100"), 4));
        QTRY_COMPARE(comms->commsList().size(), 1);
        Zelcor::Controllers::CommunicationSession* call = comms->commsList().first();
        // A call object can exist before the call is connected, so both are awaited; the popup is
        // checked for a call in progress.
        QTRY_VERIFY(call->getCall() && call->getCall()->getCallState() == Zelcor::MediaEngine::CallBasePtr::InACall);
        QCOMPARE(window()->property("callMenuHandler").value<QObject*>(), static_cast<QObject*>(handler()));

        QSignalSpy opened(window(), &QML::Window::openQmlMenu);
        window()->showCallMoreMenu(call);
        QCOMPARE(opened.count(), 1);
        const QStringList entries = TestSupport::shownEntries(window()->menuModel());
        QVERIFY2(!entries.contains(QStringLiteral("End Call")), qPrintable(entries.join('|')));
        QVERIFY(!entries.contains(QStringLiteral("&Hold Call")));
        // The transfer entry is in the popup exactly when the controls have no transfer button.
        // With the setting on, the entry is missing and getButtonEnabled(5) is true; with it off,
        // it is the other way round. The entry's text may or may not end in ">", so either form
        // counts.
        const bool transferOnButton = m_Fixture->session()->config()->value(Ids::TransferButtonEnabled).toBool();
        QCOMPARE(entries.contains(QStringLiteral("Transfer to>")) || entries.contains(QStringLiteral("Transfer to")),
            !transferOnButton);
        QCOMPARE(handler()->getButtonEnabled(5), transferOnButton);

        // From another window's controls, the transfer popup (the new transfer, as there is no
        // other communication) shows there.
        TestSupport::QmlTestWindow other;
        QSignalSpy otherOpened(&other, &QML::Window::openQmlMenu);
        window()->showCallTransferMenu(call, &other);
        QCOMPARE(otherOpened.count(), 1);
        // The first window's count stays at the 1 from the More menu, so the transfer popup opened
        // in the other window instead of in both.
        QCOMPARE(opened.count(), 1);
        QVERIFY(!TestSupport::shownEntries(other.menuModel()).isEmpty());
        // Ends the call before cleanup() takes the window and its session away.
        call->getCall()->close();
    }

    // Row 3: a communication started from a popup empties the search.
    void communicationFromAPopupEmptiesTheSearch()
    {
        QQuickItem* input = TestSupport::findItem(window(), QStringLiteral("searchInput"));
        QVERIFY(input);
        input->setProperty("text", QStringLiteral("ali"));
        QCOMPARE(window()->searchText(), QStringLiteral("ali"));
        // Viewing a profile is an action from a popup as well, but starts no communication, so the
        // search text has to survive it. Only the Call action below empties it.
        Zelcor::Actions::ActionData profile(Zelcor::Actions::Action::ViewProfile);
        emit handler()->commActionTriggered(profile);
        QCOMPARE(input->property("text").toString(), QStringLiteral("ali"));
        Zelcor::Actions::ActionData call(Zelcor::Actions::Action::Call);
        emit handler()->commActionTriggered(call);
        QCOMPARE(input->property("text").toString(), QString());
        // The input item and the window's own search text are checked separately, as the one is
        // the scene's and the other the window's.
        QCOMPARE(window()->searchText(), QString());
    }

    // Row 4.
    void joinMyRoomStartsTheRoom()
    {
        QSignalSpy started(window(), &QML::MainWindow::startMyRoom);
        emit handler()->startMyRoom();
        QCOMPARE(started.count(), 1);
    }

    // Rows 7 to 9.
    void newEntriesOpenTheNewTabInTheirMode_data()
    {
        // The signal is given by name because invokeMethod below emits it by name, which lets one
        // test body serve all three rows.
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<CreationUiModes::Mode>("mode");
        QTest::newRow("new chat") << QByteArray("newChatTriggered") << CreationUiModes::NewChat;
        QTest::newRow("new contact") << QByteArray("newContactTriggered") << CreationUiModes::NewContact;
        QTest::newRow("new group") << QByteArray("addGroupTriggered") << CreationUiModes::NewGroup;
    }
    void newEntriesOpenTheNewTabInTheirMode()
    {
        QFETCH(QByteArray, signal);
        QFETCH(CreationUiModes::Mode, mode);
        // Chat and group messaging are switched on for every row, so that the result doesn't
        // depend on the account's configuration.
        session()->config()->setValue(Ids::ChatEnabled, true);
        session()->config()->setValue(Ids::GroupMessagingEnabled, true);
        Models::TabbedCommunicationsModel* tabs = m_Fixture->manager->getTabbedCommunicationsModel();
        const int before = tabs->rowCount();
        QVERIFY(QMetaObject::invokeMethod(handler(), signal.constData()));
        // Exactly one tab is added, and the checks that follow read the current tab, so the new
        // tab must also have become the current one.
        QCOMPARE(tabs->rowCount(), before + 1);
        auto* tab = qobject_cast<Utils::CreationUiData*>(tabs->currentTab());
        QVERIFY(tab);
        QCOMPARE(tab->getCreationUiModes()->getSelectedMode(), mode);
    }

    // Rows 10 to 12 act on the selected contacts.
    void groupAndRemovalRequestsActOnTheSelection()
    {
        // rows holds the list row of each contact at the same index. The two numbers can differ,
        // so contacts are read with the index and selected with rows.at(index).
        QList<int> rows;
        const QList<IContact*> contacts = listedContacts(contactList(), &rows);
        const int group = 4;
        int row = -1;
        // Stops at the first contact outside the group. Adding a contact that is already a member
        // couldn't show that the request had an effect.
        for (int i = 0; i < contacts.size() && row < 0; ++i)
            if (!contacts.at(i)->isInGroup(group))
                row = i;
        QVERIFY(row >= 0);
        contactSelection()->select(rows.at(row), Qt::NoModifier);

        emit handler()->addContactsToGroup(group);
        QCOMPARE(recorder().requests(QStringLiteral("contact added to group")).size(), 1);
        // The request is recorded at once, but the membership changes later; the removal is sent
        // only once the contact really is in the group.
        QTRY_VERIFY(contacts.at(row)->isInGroup(group));
        emit handler()->removeContactsFromGroup(group);
        QCOMPARE(recorder().requests(QStringLiteral("contact removed from group")).size(), 1);

        bool asked = false;
        // The answer is prepared before the signal is emitted, because the question is shown and
        // answered within the emit: asked has to be true as soon as it returns.
        TestSupport::whenMessageWindowShown(
            [&](Dialogs::MessageWindow* box) {
                asked = true;
                TestSupport::clickButton(box, QDialogButtonBox::No);
            },
            confirmDeletion);
        emit handler()->removeContactsTriggered();
        QVERIFY(asked);
        // The question was answered with No, so nothing may have been sent.
        QVERIFY(recorder().requests(QStringLiteral("contact removed")).isEmpty());
    }

    // Rows 13 to 16 reach the history model, which marks what it shows as seen.
    void clearingRequestsMarkTheHistorySeen_data()
    {
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("calls");
        QTest::addColumn<bool>("chats");
        QTest::addColumn<bool>("voicemails");
        // One request may cover two kinds: this row expects calls and voicemails to be marked and
        // chats to be left alone.
        QTest::newRow("calls and voicemails") << QByteArray("clearMissedCallsAndVoiceMails") << true << false << true;
        QTest::newRow("chats") << QByteArray("clearMissedChats") << false << true << false;
        QTest::newRow("calls") << QByteArray("clearMissedCalls") << true << false << false;
        QTest::newRow("voicemails") << QByteArray("clearUnreadVoiceMails") << false << false << true;
    }
    void clearingRequestsMarkTheHistorySeen()
    {
        QFETCH(QByteArray, signal);
        QFETCH(bool, calls);
        QFETCH(bool, chats);
        QFETCH(bool, voicemails);
        Zelcor::Models::Timeline* timeline = window()->getTimeline();
        window()->setTimelineFilter(TimelineFilter::VoiceMail);
        // All three counts must start above zero, or finding them at zero afterwards would prove
        // nothing.
        QTRY_VERIFY(timeline->newCallsCount() > 0);
        QTRY_VERIFY(timeline->newChatsCount() > 0);
        QTRY_VERIFY(timeline->unreadVoiceMailsCount() > 0);
        // Forgets what loading the history and changing the filter may have recorded, leaving only
        // what the signal causes.
        recorder().clear();

        QVERIFY(QMetaObject::invokeMethod(handler(), signal.constData()));
        QStringList seen;
        // Calls and chats share one kind of request and differ in its "kind" detail, while
        // voicemails have a request of their own. For the row "chats", seen holds "chat" but not
        // "call", and there is no voicemail request.
        for (const Zelcor::Simulation::RecordedRequest& request : recorder().requests(QStringLiteral("history seen")))
            seen << request.details.value(QStringLiteral("kind")).toString();
        QCOMPARE(seen.contains(QStringLiteral("call")), calls);
        QCOMPARE(seen.contains(QStringLiteral("chat")), chats);
        QCOMPARE(!recorder().requests(QStringLiteral("voicemail read state")).isEmpty(), voicemails);
        // Only the kinds of this row are awaited at zero. The counts follow the request with a
        // delay, hence the waiting comparison.
        if (calls)
            QTRY_COMPARE(timeline->newCallsCount(), 0);
        if (chats)
            QTRY_COMPARE(timeline->newChatsCount(), 0);
        if (voicemails)
            QTRY_COMPARE(timeline->unreadVoiceMailsCount(), 0);
    }

    // Row 17: deleting the selected voicemail asks first.
    void deleteVoiceMailsAsksAboutTheSelection()
    {
        window()->setTimelineFilter(TimelineFilter::VoiceMail);
        Utils::SelectionHandlerBase* history
            = m_Fixture->published<Utils::SelectionHandlerBase>("timelineSelectionHandler");
        // The voicemails are loaded after the filter is set; row 0 can be selected only once there
        // is one.
        QTRY_VERIFY(history->model()->rowCount() > 0);
        history->select(0, Qt::NoModifier);
        emit handler()->deleteVoiceMails();
        Dialogs::MessageWindow* box = nullptr;
        // Unlike the removal of contacts, this emit returns while the question is still open, so
        // the box is looked up and answered afterwards.
        QTRY_VERIFY((box = TestSupport::messageWindow(confirmDeletion)));
        QCOMPARE(TestSupport::messageText(box), QStringLiteral("Are you sure you want to delete this message?"));
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Yes));
        QCOMPARE(recorder().requests(QStringLiteral("voicemail deleted")).size(), 1);
    }

    // Rows 5 and 6: a chosen picture becomes the own photo; clearing brings the default back.
    void changeAvatarChoosesAPictureAndClearAvatarDropsIt()
    {
        Zelcor::Presence::PresenceData* own = ownPresence();
        QVERIFY(own);
        // Kept as an image so that it can be compared pixel by pixel after the photo has been
        // cleared.
        const QImage original = own->getAvatar().toImage();
        QTemporaryDir dir;
        const QString path = writePicture(dir, QStringLiteral("me.png"), Qt::red);
        QVERIFY(!path.isEmpty());

        QSignalSpy asked(window(), &QML::MainWindow::changeAvatar);
        emit handler()->changeAvatarTriggered();
        QCOMPARE(asked.count(), 1);
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = TestSupport::visibleTopLevel<QFileDialog>()));
        QCOMPARE(dialog->nameFilters(), QStringList { QStringLiteral("*.png *.jpg *.gif *.jpeg") });
        dialog->selectFile(path);
        // accept() is protected in QFileDialog but is still a slot of QDialog, so it can be
        // invoked by name.
        QMetaObject::invokeMethod(dialog, "accept");

        QTRY_COMPARE(recorder().requests(QStringLiteral("avatar published")).size(), 1);
        // The photo is published under its file URL, not its plain path, so the expected value is
        // built the same way.
        QCOMPARE(recorder().requests(QStringLiteral("avatar published")).first().details.value("url").toString(),
            QUrl::fromLocalFile(path).toString());
        QCOMPARE(own->getAvatar().toImage().pixelColor(0, 0), QColor(Qt::red));
        // The header asks the avatar pictures for the own contact by its key, as for any contact.
        std::unique_ptr<QQmlImageProviderBase> pictures(m_Fixture->factory->createAvatarImageProvider());
        // The provider was created for the caller, so the unique_ptr deletes it. It is asked
        // directly, without going through the scene, and the empty QSize requests no particular
        // size.
        QSize size;
        const QImage shown = static_cast<QQuickImageProvider*>(pictures.get())
                                 ->requestPixmap(own->getAvatarId() + QStringLiteral("/1"), &size, QSize())
                                 .toImage();
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));

        // The line "Contact obj ok." appears when the clearing gets as far as the own presence
        // data. The next test relies on its absence, so this one shows that it is written in the
        // normal case.
        TestSupport::LogFile log;
        emit handler()->clearAvatarTriggered();
        QCOMPARE(recorder().requests(QStringLiteral("avatar cleared")).size(), 1);
        QCOMPARE(own->getAvatar().toImage(), original);
        QVERIFY(log.contains(QStringLiteral("Contact obj ok.")));
    }

    void clearAvatarWithoutPresenceDataDoesNothing()
    {
        IContact* ownContact = qobject_cast<IContact*>(window()->ownContact());
        QVERIFY(ownContact);
        Zelcor::Presence::PresenceData* own = ownContact->getPresenceData();
        // Takes the presence data away for just one call. The pointer is kept in own and put back.
        ownContact->setPresenceData(nullptr);
        TestSupport::LogFile log;
        window()->clearAvatar();
        // Restored before the checks, because a failing QVERIFY leaves the function at once and
        // the contact would otherwise stay without its data.
        ownContact->setPresenceData(own);
        QVERIFY(recorder().requests(QStringLiteral("avatar cleared")).isEmpty());
        QVERIFY(!log.contains(QStringLiteral("Contact obj ok.")));

        // Nor does a window without a session.
        QML::MainWindow bare(nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr);
        // This window was built with null for every pointer, so clearing has to cope with there
        // being no own contact at all. The log is the one opened above and must still lack the
        // line.
        bare.clearAvatar();
        QVERIFY(!log.contains(QStringLiteral("Contact obj ok.")));
    }

    // The picture takes local files only, dropped or chosen; the own presence refuses others too.
    void ownPictureTakesLocalFilesOnly_data()
    {
        // The address is empty for the local row, as its file is written only when the test runs
        // and its path is not known here.
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("address");
        QTest::newRow("local picture") << true << QString();
        QTest::newRow("web address") << false << QStringLiteral("https://pictures.example/me.png");
        QTest::newRow("network share") << false << QStringLiteral("smb://server/share/me.png");
    }
    void ownPictureTakesLocalFilesOnly()
    {
        QFETCH(bool, local);
        QFETCH(QString, address);
        // Must outlive the checks below: the local picture is deleted together with this
        // directory.
        QTemporaryDir dir;
        const QUrl url
            = local ? QUrl::fromLocalFile(writePicture(dir, QStringLiteral("me.png"), Qt::blue)) : QUrl(address);
        QQuickItem* picture = TestSupport::findItem(window(), QStringLiteral("ownAvatar"));
        QVERIFY(picture);
        QVariant taken;
        // A function written in QML takes and returns QVariant when its types are not declared, so
        // the argument and the result are wrapped; with other types invokeMethod would not find
        // it.
        QVERIFY(QMetaObject::invokeMethod(
            picture, "useFile", Q_RETURN_ARG(QVariant, taken), Q_ARG(QVariant, QVariant::fromValue(url))));
        QCOMPARE(taken.toBool(), local);
        ownPresence()->setAvatarPathWithUrl(url);
        // The same URL is offered twice, once to the picture item and once to the presence data. A
        // local file is therefore published 2 times, and an address refused by both 0 times.
        QCOMPARE(recorder().requests(QStringLiteral("avatar published")).size(), local ? 2 : 0);
    }

    // Return on the focused picture asks for a file while the presence is up; a right click
    // offers the photo's popup.
    void pictureOpensTheDialogAndThePopup()
    {
        // Key presses, clicks and active focus need a window that is really on screen, so this
        // test shows it and waits until it is exposed.
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        Zelcor::Presence::PresenceData* own = ownPresence();
        // The picture can be changed only while the presence is up; all three conditions are
        // awaited before canChange is read.
        QTRY_VERIFY(own->online() && own->initialPresenceReceived() && window()->isXmppConnected());
        QQuickItem* picture = TestSupport::findItem(window(), QStringLiteral("ownAvatar"));
        QVERIFY(picture && picture->isVisible());
        QCOMPARE(picture->property("canChange").toBool(), true);

        // It opens where the last photo came from, not wherever the program was started.
        QTemporaryDir photos;
        Utils::ChooserFolder::setLastUsed(Utils::ChooserFolder::Pictures, QUrl::fromLocalFile(photos.path()));
        picture->forceActiveFocus();
        // Return goes to the item with the active focus, so the key is sent only after the picture
        // has received it.
        QTRY_VERIFY(picture->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_Return);
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = TestSupport::visibleTopLevel<QFileDialog>()));
        // Temporary directories may be reached through symbolic links on some systems; canonical
        // paths make both sides comparable.
        QCOMPARE(dialog->directory().canonicalPath(), QDir(photos.path()).canonicalPath());
        dialog->reject();
        // The dialog has to be gone before the right click, or it could still take the window's
        // input.
        QTRY_VERIFY(!TestSupport::visibleTopLevel<QFileDialog>());

        QSignalSpy opened(handler(), &Utils::MenuHandler::openMenu);
        QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, TestSupport::centre(picture));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(TestSupport::shownEntries(window()->menuModel()),
            (QStringList { QStringLiteral("Change Profile Photo"), QStringLiteral("Clear Profile Photo") }));
    }

private:
    QML::MainWindow* window() const { return m_Fixture->window.data(); }
    // Taken from the window on each call, since init() replaces the window and its handler for
    // every test.
    Utils::MenuHandler* handler() const { return window()->getMenuHandler(); }
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture->session(); }
    // Belongs to the simulated server of the current fixture, so a reference must not be kept
    // beyond cleanup().
    Zelcor::Simulation::Recorder& recorder() const { return *m_Fixture->simulated.server()->recorder(); }
    Zelcor::Presence::PresenceData* ownPresence() const
    {
        const auto* own = qobject_cast<IContact*>(window()->ownContact());
        // Null when the window has no own contact; callers that need the data check for it or rely
        // on the signed-in account.
        return own ? own->getPresenceData() : nullptr;
    }
    const QAbstractItemModel* contactList() const
    {
        return m_Fixture->published<QAbstractItemModel>("mainWindowContactModel");
    }
    Utils::SelectionHandlerBase* contactSelection() const
    {
        return m_Fixture->published<Utils::SelectionHandlerBase>("mainWindowSelectionHandler");
    }

    MainWindowTestEnvironment m_Environment;
    MainWindowMenuActions m_MenuActions;
    // Declared last so that it would be destroyed first: the window in it uses the environment and
    // the menu actions above.
    QScopedPointer<MainWindowFixture> m_Fixture;
};

QTEST_MAIN(TestMainWindowMenuHandler)
#include "tst_main_window_menu_handler.moc"
