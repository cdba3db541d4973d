// The chat half of the communications window manager over the demo account: the models a chat
// gets, which toast and sound an incoming chat brings under the quiet settings, guest and
// my-room toasts, the error boxes, a reply reaching the server and file offers taken or refused,
// their names cleaned of what would hide or disguise them.

#include "log_tail.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "session_fixture.h"
#include "settle.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/window_manager_chat_helper.h"
#include "Utils/Sounds/sound_files.h"
#include "libqml/components/communication_notification.h"
#include "notificationmanager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/data/ft_adapter.h"
#include "zelcor/models/chat_history_links_model.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/xmpp_host.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmppMessage.h>
#include <QtTest>

#include <memory>

using Notification = QML::CommunicationNotification;
using Utils::WindowManagerChatHelper;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Controllers::XmppChat;
namespace Ids = Zelcor::Configuration::Ids;

namespace {
const QString Alice = QStringLiteral("alice.martin@velmora.test");
const QString Bruno = QStringLiteral("bruno.keller@velmora.test");
} // namespace

// One signed-in session serves the whole run, while init() builds a new notification manager and
// helper for every test. Most tests let chatFrom() bring in a message and set m_UiData, call
// m_Helper with it, then read the toasts from m_Manager and the sounds and server requests from
// the recorder. Chats and transfers belong to the session and not to the test, so tests compare
// row counts with a count taken beforehand where earlier rows may exist.
class TestWindowManagerChatHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Chats come from the peers of the XMPP roster.
        QVERIFY(m_Fixture.start());
        // The user's own sound setting is switched on so that the sounds counted later depend on
        // the mute configuration alone and not on a stored preference.
        m_Settings.setValue(Zelcor::Setting::Keys::IncomingMessageSoundOn, true);
        // Built on the session and shared by the manager of each test, so it is made once here and
        // must be released before the fixture stops.
        m_UiHelper = std::make_unique<Utils::CommunicationSessionUiHelper>(m_Fixture.session(), nullptr);
        QVERIFY(m_Downloads.isValid());
        // A subfolder of the temporary directory, not the directory itself: refusedFileOffers()
        // can then also watch the parent for files that land one level too high.
        m_Fixture.session()->ftController()->setDownloadFolder(m_Downloads.filePath(QStringLiteral("downloads")));
    }

    void init()
    {
        m_Fixture.beginTest();
        m_Manager = std::make_unique<NotificationManager>();
        m_Manager->setCommunicationSessionUiHelper(m_UiHelper.get());
        // The helper takes the manager as a raw pointer, so the manager has to exist first and has
        // to be released after the helper.
        m_Helper = std::make_unique<WindowManagerChatHelper>(m_Manager.get());
        QVERIFY(m_Helper->Initialize(contacts(), session(), nullptr));
        // The quiet settings live in the session's configuration and would carry over from the
        // test before, so each test starts with toasts and sounds both allowed.
        setQuiet(QStringLiteral("none"), QStringLiteral("none"));
        // Comes last, so that nothing recorded during the setup is counted by the test.
        recorder()->clear();
    }

    void cleanup()
    {
        // The helper goes first because it was built on the manager and was handed raw pointers to
        // the UI data; the other way round it would be left pointing at freed objects.
        m_Helper.reset();
        m_Manager.reset();
        m_UiData.reset();
        // Several tests count the open message boxes, so a box left over here would spoil their
        // numbers.
        TestSupport::closeMessageWindows();
        m_Fixture.endTest();
    }

    void cleanupTestCase()
    {
        // Must come before the fixture stops, since the helper was built on the fixture's session.
        m_UiHelper.reset();
        m_Fixture.stop();
    }

    // A chat's UI data gets a message model over the chat's rows, its transfers and its typers.
    void chatModelsOfASession()
    {
        CommunicationSession* session = chatFrom(QStringLiteral("alice.martin"), QStringLiteral("Hello"));
        // m_UiData is still null if chatFrom() failed, and messageModel() goes through it, so the
        // test has to stop here in that case.
        QVERIFY(session);
        Models::Chat::MessageModel* model = messageModel();
        QVERIFY(model);
        // Qt Test runs the slots in the order they are declared, so this is the first message of
        // the run from Alice and it stands in row 0.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Hello"));
        QCOMPARE(model->currentHistoryAge(), 0);
        QVERIFY(model->roleNames().values().contains("transfer"));
        auto* links = qobject_cast<Zelcor::Models::ChatHistoryLinksModel*>(m_UiData->historyLinksModel());
        QVERIFY(links);
        QCOMPARE(links->messageContextId(), chat()->getContextId());
        // The service keeps 30 days of messages: today, the last week and everything.
        QCOMPARE(links->rowCount(), 3);

        // The signal is emitted by hand with an address; the expected line shows the contact's
        // display name, so the model has to look the address up.
        emit chat()->typersChanged({ Alice });
        QCOMPARE(model->typingNotification(),
            QStringLiteral("%1 is typing...").arg(contacts()->getContactByJid(Alice)->displayName()));
        emit chat()->ftRejectedByExtension();
        // The counts are exact on purpose. One signal gives one row and the next notice makes it
        // 2; a model connected twice to the chat would show more.
        QCOMPARE(model->infoModel()->rowCount(), 1);
        // A peer that takes no files: one notice, however many hands wire the model.
        emit chat()->noResourcesSupportingFileTransferFound();
        QCOMPARE(model->infoModel()->rowCount(), 2);

        // A chat added again replaces the model.
        QVERIFY(m_Helper->setChatInComWin(m_UiData.get()));
        // No event loop runs between the call and this count, so an old model merely waiting for
        // deferred deletion as a child would still be found and make it 2.
        QCOMPARE(m_UiData->findChildren<Models::Chat::MessageModel*>().size(), 1);
        QVERIFY(m_UiData->getMessageModel());
        // The sorted view must move to the new model as well; a view left on the replaced one
        // would not keep the same number of rows.
        QCOMPARE(m_UiData->sortedMessageModel()->rowCount(), m_UiData->getMessageModel()->rowCount());
        QVERIFY(m_UiData->historyLinksModel());
    }

    void announcingAChat_data()
    {
        // "hide" and "mute" are the two quiet settings, "toast" and "sound" the expected outcome.
        // The two are judged apart: hiding "message" still leaves the sound, and muting "message"
        // still leaves the toast.
        QTest::addColumn<QString>("hide");
        QTest::addColumn<QString>("mute");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<bool>("sound");
        QTest::newRow("one-to-one message") << "none"
                                            << "none"
                                            << "Hello" << true << true;
        QTest::newRow("toasts off for messages") << "message"
                                                 << "none"
                                                 << "Hello" << false << true;
        QTest::newRow("toasts off for all") << "all"
                                            << "none"
                                            << "Hello" << false << true;
        // A setting for calls does not touch chats, so both toast and sound are expected although
        // the hide setting is not "none".
        QTest::newRow("toasts off for calls only") << "call"
                                                   << "none"
                                                   << "Hello" << true << true;
        QTest::newRow("sounds off for all") << "none"
                                            << "all"
                                            << "Hello" << true << false;
        QTest::newRow("sounds off for messages") << "none"
                                                 << "message"
                                                 << "Hello" << true << false;
        QTest::newRow("everything quiet") << "message"
                                          << "all"
                                          << "Hello" << false << false;
        // Here the text decides, not the settings: a message that carries a share tag stays silent
        // and without a toast even with nothing set to quiet.
        QTest::newRow("share invitation") << "none"
                                          << "none"
                                          << "[share]room-1[/share]" << false << false;
    }

    // The toast is a chat toast (kind 1); configuration 6 keeps it away, 7 the sound.
    void announcingAChat()
    {
        QFETCH(QString, hide);
        QFETCH(QString, mute);
        QFETCH(QString, text);
        QFETCH(bool, toast);
        QFETCH(bool, sound);
        QVERIFY(chatFrom(QStringLiteral("alice.martin"), text));
        // Set only after the message has arrived, so the settings are in place just for the
        // announcement below, and the recorder is cleared again before it.
        setQuiet(hide, mute);
        recorder()->clear();
        m_Helper->showChatNotification(m_UiData.get(), false, false);
        QCOMPARE(toastKinds(), toast ? QList<int> { Notification::ChatNotification } : QList<int>());
        QCOMPARE(messageSounds(), sound ? 1 : 0);
        // Both answers are the same for each row, including the quiet ones and the share
        // invitation. They depend neither on the settings nor on whether a toast was made, so they
        // cannot be used to predict one.
        QCOMPARE(WindowManagerChatHelper::getChatNotificationType(m_UiData.get()), int(Notification::ChatNotification));
        QVERIFY(WindowManagerChatHelper::canShowChatNotification(m_UiData.get()));
    }

    // A second toast of a kind is not made, and not sounded again.
    void oneToastPerSessionAndKind()
    {
        QVERIFY(chatFrom(QStringLiteral("alice.martin"), QStringLiteral("one")));
        m_Helper->showChatNotification(m_UiData.get(), false, false);
        m_Helper->showChatNotification(m_UiData.get(), false, false);
        QCOMPARE(toastKinds(), QList<int> { Notification::ChatNotification });
        QCOMPARE(messageSounds(), 1);

        // Accepting it shows the session.
        QSignalSpy accepted(m_Helper.get(), &WindowManagerChatHelper::chatAccepted);
        // Stands in for a click on the toast. One chatAccepted after two announcements shows that
        // the second announcement did not connect the signal again.
        emit m_UiData->chatNotificationAccepted();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(accepted.at(0).at(0).value<CommunicationSession*>(), m_UiData->getSession());
        QCOMPARE(accepted.at(0).at(1).toBool(), false);
    }

    // Over a shared main-window screen a chat only sounds (when asked to) and is set aside.
    void sharingTheMainWindowScreen()
    {
        QVERIFY(chatFrom(QStringLiteral("alice.martin"), QStringLiteral("psst")));
        // The second argument says that the main window's screen is shared, the third asks for a
        // sound in that case. The first call sounds and the second does not, hence one sound and
        // no toast from the two calls.
        m_Helper->showChatNotification(m_UiData.get(), true, true);
        m_Helper->showChatNotification(m_UiData.get(), true, false);
        QVERIFY(toastKinds().isEmpty());
        QCOMPARE(messageSounds(), 1);
    }

    // Ignoring a chat, by its toast or while sharing, keeps the chat: no dismissal is reported.
    void ignoringAChatKeepsIt()
    {
        CommunicationSession* session = chatFrom(QStringLiteral("alice.martin"), QStringLiteral("still there?"));
        QVERIFY(session);
        QSignalSpy dismissed(session, &CommunicationSession::dismissed);
        m_Helper->showChatNotification(m_UiData.get(), false, false);
        QCOMPARE(toastKinds(), QList<int> { Notification::ChatNotification });
        emit m_UiData->chatNotificationIgnored();
        m_Helper->showChatNotification(m_UiData.get(), true, false);
        // Lets queued handlers run, so that a dismissal reported late would still be counted
        // below.
        QCoreApplication::processEvents();
        QCOMPARE(dismissed.count(), 0);
        QVERIFY(session->getChatInterface());
        // The state is a set of flags, so the chat bit is tested by itself; other bits may be set
        // beside it.
        QVERIFY(session->getState() & CommunicationSession::Chat);
    }

    // A chat with nothing in it yet is not announced.
    void emptyChatIsNotAnnounced()
    {
        // Must be listening before the chat is created, or a signal sent during that call would be
        // missed.
        QSignalSpy ready(comms(), &Zelcor::Controllers::CommsSessionController::sessionReady);
        // Bruno is used because the other tests let only Alice write. A chat that already had
        // messages would not be empty.
        QVERIFY(chats()->getCreateChat(Bruno));
        QTRY_COMPARE(ready.count(), 1);
        // chatFrom() cannot be used here as it waits for a message, so the session is taken from
        // the signal's first argument.
        useSession(ready.at(0).at(0).value<CommunicationSession*>());
        m_Helper->showChatNotification(m_UiData.get(), false, false);
        QVERIFY(toastKinds().isEmpty());
        QCOMPARE(messageSounds(), 0);
    }

    // An offer newer than the last message is announced as a transfer (kind 2); taken, the file
    // lands in the download folder and the server hears of it.
    void fileOfferTakenLandsInTheDownloadFolder()
    {
        QVERIFY(chatFrom(QStringLiteral("alice.martin"), QStringLiteral("a file for you")));
        Zelcor::Models::FTModel* transfers = session()->ftController()->getCreateFTModel(Alice);
        // The transfer model belongs to the peer and keeps its rows between tests, so the new
        // offer is recognised by the growth and not by a fixed count.
        const int before = transfers->rowCount();
        QVERIFY(m_Fixture.driver()->offerFile(QStringLiteral("alice.martin"), QStringLiteral("plan.txt"), 1000));
        QTRY_COMPARE(transfers->rowCount(), before + 1);
        Zelcor::Data::FTAdapter* ft = transfers->getLastFt();
        QCOMPARE(WindowManagerChatHelper::getChatNotificationType(m_UiData.get()),
            int(Notification::FiletransferNotification));
        // The answer is about chat toasts only. It is false for a transfer, yet the call below
        // does bring up a toast, of the transfer kind.
        QVERIFY(!WindowManagerChatHelper::canShowChatNotification(m_UiData.get()));
        m_Helper->showChatNotification(m_UiData.get(), false, false);
        QCOMPARE(toastKinds(), QList<int> { Notification::FiletransferNotification });

        ft->accept();
        // Checked without waiting: the file is complete when accept() returns. Only the report to
        // the server arrives later and is waited for.
        QCOMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Finished));
        const QFileInfo received(ft->getLocalFilePath());
        QCOMPARE(received.absolutePath(), QDir(downloads()).absolutePath());
        QCOMPARE(received.size(), 1000);
        QTRY_COMPARE(recorder()->requests(QStringLiteral("file accepted")).size(), 1);
        // The server has to hear of the same transfer, so the reported id is matched with the id
        // of the accepted offer.
        QCOMPARE(
            recorder()->requests(QStringLiteral("file accepted")).at(0).details.value("id").toString(), ft->getId());

        // The same name again is kept apart, never written over.
        QVERIFY(m_Fixture.driver()->offerFile(QStringLiteral("alice.martin"), QStringLiteral("plan.txt"), 10));
        QTRY_COMPARE(transfers->rowCount(), before + 2);
        transfers->getLastFt()->accept();
        // The number goes before the suffix and starts at 2: with plan.txt already in the folder,
        // the second file becomes "plan (2).txt".
        QCOMPARE(QFileInfo(transfers->getLastFt()->getLocalFilePath()).fileName(), QStringLiteral("plan (2).txt"));
        QCOMPARE(received.size(), 1000);
    }

    void refusedFileOffers_data()
    {
        QTest::addColumn<QString>("fileName");
        // The rows fall into three groups: names that carry a path with either kind of slash,
        // forbidden types in any letter case, and names of which nothing remains once dots and
        // invisible characters are taken away.
        QTest::newRow("climbs out") << "../../x";
        QTest::newRow("into a folder") << "sub/x.txt";
        QTest::newRow("absolute") << "/tmp/x.txt";
        QTest::newRow("backslashes") << "..\\..\\x.txt";
        QTest::newRow("forbidden type") << "setup.exe";
        QTest::newRow("forbidden type in capitals") << "RUN.BAT";
        QTest::newRow("dots only") << "..";
        QTest::newRow("nothing but dots") << "...";
        QTest::newRow("nothing but a bidi override") << QString(QChar(0x202E));
        QTest::newRow("forbidden type behind a zero-width space") << QString::fromUtf8("setup.ex\u200Be");
    }

    // Refused at once with the info line; taking it anyway writes nothing anywhere.
    void refusedFileOffers()
    {
        QFETCH(QString, fileName);
        QVERIFY(chatFrom(QStringLiteral("alice.martin"), QStringLiteral("take this")));
        Zelcor::Models::FTModel* transfers = session()->ftController()->getCreateFTModel(Alice);
        const int before = transfers->rowCount();
        // chatFrom() makes new UI data for each row, and with it a new info model, so one refusal
        // means a count of exactly 1 below.
        Models::Chat::ChatInfoModel* info = messageModel()->infoModel();
        QVERIFY(m_Fixture.driver()->offerFile(QStringLiteral("alice.martin"), fileName, 10));
        QTRY_COMPARE(transfers->rowCount(), before + 1);
        Zelcor::Data::FTAdapter* ft = transfers->getLastFt();
        // The test has not answered the offer yet; the refusal comes from the application as the
        // offer arrives.
        QCOMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Rejected));
        QCOMPARE(info->rowCount(), 1);
        QCOMPARE(info->index(0, 0).data().toString(),
            QStringLiteral("<b>%1</b> tried to send a type of file that you are not allowed to receive.")
                .arg(contacts()->getContactByJid(Alice)->displayName()));

        // Both the download folder and its parent are listed before accept(), so a file that
        // landed one level up would be noticed as well as one inside.
        const QStringList rootBefore = QDir(m_Downloads.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        const QStringList downloadsBefore = QDir(downloads()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        ft->accept();
        QVERIFY(ft->getLocalFilePath().isEmpty());
        QCOMPARE(QDir(m_Downloads.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), rootBefore);
        QCOMPARE(QDir(downloads()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), downloadsBefore);
        // From the download folder this path leads to the parent of the temporary directory, which
        // neither of the two listings covers, so it is checked by itself.
        QVERIFY(!QFileInfo::exists(QDir(downloads()).filePath(QStringLiteral("../../x"))));
    }

    void offeredNamesAreCleaned_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("saved");
        QTest::newRow("hidden file") << ".bash_login"
                                     << "bash_login";
        QTest::newRow("many leading dots") << "...profile.txt"
                                           << "profile.txt";
        // U+202E shows the text after it from right to left, so this name would look like
        // "photohs.txt" on screen. Without the character its real ending .sh is visible again.
        QTest::newRow("right-to-left override") << QString::fromUtf8("photo\u202Etxt.sh") << "phototxt.sh";
        QTest::newRow("isolates and marks") << QString::fromUtf8("\u2067a\u200Fb\u2069.txt") << "ab.txt";
        // Control characters from both ranges go, below U+0020 and above U+007F: the bell, the
        // escape and the U+0085 at the end vanish, which leaves "ac.txt".
        QTest::newRow("control characters") << QString::fromUtf8("a\u0007c\u001B.txt\u0085") << "ac.txt";
        // The order matters here: if leading dots were removed before the invisible mark, the dot
        // would not yet be in front and the file would be saved as hidden ".bashrc".
        QTest::newRow("dot behind a mark") << QString::fromUtf8("\u200E.bashrc") << "bashrc";
        // One pass over the dots is not enough: it leaves " .profile", and trimming the space then
        // brings a new leading dot to the front. Dots and spaces have to go until neither is left
        // at the start.
        QTest::newRow("dots between spaces") << ". .profile"
                                             << "profile";
        QTest::newRow("dot behind a space and a mark") << QString::fromUtf8(" \u200B .\u200B.zshrc") << "zshrc";
        // Cleaning must not harm ordinary names: accented letters and a space in the middle stay
        // as they are.
        QTest::newRow("plain") << QString::fromUtf8("R\u00E9sum\u00E9 2026.pdf")
                               << QString::fromUtf8("R\u00E9sum\u00E9 2026.pdf");
    }

    // A peer's file name is shown and saved without what would hide or disguise it.
    void offeredNamesAreCleaned()
    {
        QFETCH(QString, offered);
        QFETCH(QString, saved);
        // Gives each row its own id, "cleaned-1", "cleaned-2" and so on. The controller refuses an
        // id it already knows, so a fixed one would work for the first row only.
        static int offers = 0;
        // The offer is handed straight to the controller, so this test needs neither a chat nor UI
        // data.
        Zelcor::Data::FTAdapter* ft
            = session()->ftController()->offerReceived(Alice, QStringLiteral("cleaned-%1").arg(++offers), offered, 5);
        QVERIFY(ft);
        QCOMPARE(ft->getFileName(), saved);
        QCOMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Pending));
        ft->accept();
        QCOMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Finished));
        const QFileInfo received(ft->getLocalFilePath());
        // The saved names in the table all differ. A name already in the folder would get a number
        // added and no longer match, so a new row needs a result of its own.
        QCOMPARE(received.fileName(), saved);
        QCOMPARE(received.absolutePath(), QDir(downloads()).absolutePath());
    }

    // A second offer under an id already known is refused; the first stays as it was.
    void repeatedOfferIdIsRefused()
    {
        Zelcor::Controllers::FtController* transfers = session()->ftController();
        const int rows = transfers->getCreateFTModel(Alice)->rowCount();
        Zelcor::Data::FTAdapter* first
            = transfers->offerReceived(Alice, QStringLiteral("twice"), QStringLiteral("a.txt"), 1);
        QVERIFY(first);
        QVERIFY(!transfers->offerReceived(Alice, QStringLiteral("twice"), QStringLiteral("b.txt"), 1));
        // Ids are unique over all peers, not per peer: Bruno cannot use an id under which Alice
        // has made an offer.
        QVERIFY(!transfers->offerReceived(Bruno, QStringLiteral("twice"), QStringLiteral("c.txt"), 1));
        // Three offers under one id add a single row for Alice, and looking the id up still gives
        // the first object.
        QCOMPARE(transfers->getCreateFTModel(Alice)->rowCount(), rows + 1);
        QCOMPARE(transfers->getCreateFTModel(Alice)->getFt(QStringLiteral("twice")), first);
        QCOMPARE(first->getFileName(), QStringLiteral("a.txt"));
    }

    // When the download folder is the home folder, received files go to its "Downloads".
    void nothingIsWrittenIntoTheHomeFolderItself()
    {
        Zelcor::Controllers::FtController* transfers = session()->ftController();
        transfers->setDownloadFolder(QDir::homePath());
        // Only files are listed, hidden ones included, so a "Downloads" folder created by the
        // transfer does not count as a change.
        const QStringList homeBefore = QDir::home().entryList(QDir::Files | QDir::Hidden);
        Zelcor::Data::FTAdapter* ft
            = transfers->offerReceived(Alice, QStringLiteral("home-1"), QStringLiteral("notes.txt"), 3);
        QVERIFY(ft);
        ft->accept();
        // Put back before the checks that follow, because a failing check leaves the function at
        // once and later tests use the same controller.
        transfers->setDownloadFolder(downloads());
        QCOMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Finished));
        QCOMPARE(QFileInfo(ft->getLocalFilePath()).absolutePath(), QDir::home().filePath(QStringLiteral("Downloads")));
        QCOMPARE(QDir::home().entryList(QDir::Files | QDir::Hidden), homeBefore);
        // This file lies outside the temporary directory, which removes its own content, so the
        // test has to delete it.
        QFile::remove(ft->getLocalFilePath());
    }

    // A reply the user writes reaches the server and joins the conversation as the user's.
    void replyReachesTheServer()
    {
        QVERIFY(chatFrom(QStringLiteral("alice.martin"), QStringLiteral("Are you there?")));
        Models::Chat::MessageModel* model = messageModel();
        QSignalSpy outgoing(model, &Models::Chat::MessageModel::outgoingMessage);
        // The tags are part of what the user typed. The server and the model must both hold the
        // text exactly so, neither stripped nor escaped.
        QVERIFY(chat()->sendMessage(QStringLiteral("Yes, <b>here</b>")));
        QCOMPARE(outgoing.count(), 1);
        QTRY_COMPARE(recorder()->requests(QStringLiteral("message sent")).size(), 1);
        const QVariantMap sent = recorder()->requests(QStringLiteral("message sent")).at(0).details;
        QCOMPARE(sent.value("to").toString(), Alice);
        QCOMPARE(sent.value("text").toString(), QStringLiteral("Yes, <b>here</b>"));
        // Transfers from earlier tests may follow the chat rows in the combined model, so the
        // model's own last row need not be the reply. The chat's count minus one is the reply's
        // row.
        const int last = chat()->getChatModel()->rowCount() - 1; // chat rows come first
        QCOMPARE(model->index(last, 0).data().toString(), QStringLiteral("Yes, <b>here</b>"));
        // Contact 0 is the signed-in user, so this shows that the reply is attributed to them and
        // not to Alice.
        QCOMPARE(model->index(last, 0).data(Models::Chat::MessageModel::SenderRole).toString(),
            contacts()->getContact(0)->displayName());
    }

    void guestToasts_data()
    {
        QTest::addColumn<bool>("soundOnly");
        QTest::newRow("toast") << false;
        QTest::newRow("sound only") << true;
    }

    void guestToasts()
    {
        QFETCH(bool, soundOnly);
        QVERIFY(chatFrom(QStringLiteral("alice.martin"), QStringLiteral("room")));
        const Zelcor::Contacts::ContactPtr guest = contacts()->getContactByJid(Bruno);
        m_Helper->showGuestNotification(m_UiData.get(), guest, true, soundOnly);
        QCOMPARE(messageSounds(), 1);
        QCOMPARE(toastKinds(), soundOnly ? QList<int>() : QList<int> { Notification::GuestNotification });
        // With sound only the list of toasts is empty, and first() must not be called on an empty
        // list.
        if (!soundOnly) {
            QCOMPARE(m_Manager->notifications().first()->guestContact(), guest.data());
            QVERIFY(m_Manager->notifications().first()->isGuest());
        }
    }

    void myRoomToasts_data()
    {
        QTest::addColumn<QString>("hide");
        QTest::addColumn<bool>("toast");
        QTest::newRow("shown") << "none" << true;
        QTest::newRow("toasts off for messages") << "message" << false;
    }

    void myRoomToasts()
    {
        QFETCH(QString, hide);
        QFETCH(bool, toast);
        // The setting that hides message toasts hides the my-room toast too, but the sound is
        // still expected in both rows.
        setQuiet(hide, QStringLiteral("none"));
        const Zelcor::Contacts::ContactPtr inviter
            = contacts()->getContact(Zelcor::Contacts::Properties::Uid, QStringLiteral("bruno.keller"));
        m_Helper->showUCaaSMyRoomNotification(inviter);
        QCOMPARE(toastKinds(), toast ? QList<int> { Notification::UCaaSMyRoomNotification } : QList<int>());
        QCOMPARE(messageSounds(), 1);
        if (!toast)
            return;
        // Accepted, the toast goes to the service, which joins the room the invitation named (none
        // waits here, which it logs).
        TestSupport::LogTail log;
        emit m_Manager->notifications().first()->uCaaSMyRoomNotificationAccepted(inviter.data());
        QVERIFY(log.contains(QStringLiteral("No meeting-room invitation waits for that contact")));
    }

    // One box lists everybody who could not be added, a name a line; it goes with the helper.
    void failedToAddContactsBox()
    {
        m_Helper->failedToAddContacts({ QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cy") });
        QTRY_COMPARE(TestSupport::messageWindows().size(), 1);
        const QList<Dialogs::MessageWindow*> boxes = TestSupport::messageWindows();
        QCOMPARE(boxes.first()->windowTitle(), QStringLiteral("Error adding people"));
        QCOMPARE(TestSupport::messageText(boxes.first()),
            QStringLiteral("Unable to add the following people to the session because they have no IM address:\n"
                           "Ann\nBen\nCy"));
        QCOMPARE(TestSupport::standardButtons(boxes.first()),
            QList<QDialogButtonBox::StandardButton> { QDialogButtonBox::Ok });
        // The box may be deleted along with the helper, or only hidden. The guarded pointer turns
        // null in the first case, so the condition below never touches a deleted window.
        QPointer<Dialogs::MessageWindow> box = boxes.first();
        m_Helper.reset();
        QTRY_VERIFY(!box || !box->isVisible());

        // This helper is never initialized with a session, and the sending error still gets its
        // box. As a local object it is gone before cleanup() releases the manager.
        WindowManagerChatHelper other(m_Manager.get());
        other.onMessageSendingFailed();
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Error Sending Message")).size(), 1);
    }

    // A peer that answers with error stanzas again and again gets one notice, not a box each.
    void repeatedSendingErrorsShowOneNotice()
    {
        QVERIFY(chatFrom(QStringLiteral("alice.martin"), QStringLiteral("Hello")));
        // Counts the failures at the chat, apart from the boxes: all 50 must arrive there while
        // only one box is shown.
        QSignalSpy failed(chat(), &XmppChat::messageSendingFailed);
        Zelcor::Simulation::XmppHost* host = Zelcor::Simulation::XmppHost::of(m_Fixture.server());
        // Sends the given number of error stanzas to each connected client, so errors(50) makes 50
        // failures only while a single client is connected.
        const auto errors = [host](int count) {
            for (int i = 0; i < count; ++i) {
                for (const QString& client : host->connectedClients()) {
                    QXmppMessage error(Alice + QStringLiteral("/pc"), client, QStringLiteral("x"));
                    error.setType(QXmppMessage::Error);
                    host->send(error);
                }
            }
        };
        errors(50);
        QTRY_COMPARE(failed.count(), 50);
        // A second box could still be on its way when the last failure is counted, so pending work
        // is given time to finish before the boxes are counted.
        QVERIFY(TestSupport::settle());
        QCOMPARE(TestSupport::messageWindows(QStringLiteral("Error Sending Message")).size(), 1);

        // Closed, the next failure shows it again.
        TestSupport::closeMessageWindows();
        // Without waiting for the old box to go, the last check could be met by that box and not
        // by a new one.
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Error Sending Message")).size(), 0);
        errors(1);
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Error Sending Message")).size(), 1);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts() const { return session()->contactsManager(); }
    Zelcor::Controllers::CommsSessionController* comms() const { return session()->commsSessionController(); }
    Zelcor::Controllers::XmppChatController* chats() const { return session()->xmppChatController(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Fixture.recorder(); }
    QString downloads() const { return m_Downloads.filePath(QStringLiteral("downloads")); }
    // Needs m_UiData, so it may be called only after chatFrom() or useSession(). The cast gives
    // null for a chat that is not an XmppChat.
    XmppChat* chat() const { return qobject_cast<XmppChat*>(m_UiData->getSession()->getChat()); }
    Models::Chat::MessageModel* messageModel() const
    {
        // Looks among the direct children only, so a message model nested deeper in the UI data is
        // not picked up by mistake; null if there is none.
        return m_UiData->findChild<Models::Chat::MessageModel*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Writes both settings each time, so a test that cares about one of them cannot inherit the
    // other. The table rows use "none", "message", "call" and "all".
    void setQuiet(const QString& hide, const QString& mute)
    {
        session()->config()->setValue(Ids::HideNotifications, hide);
        session()->config()->setValue(Ids::MuteAlerts, mute);
    }

    void useSession(CommunicationSession* session)
    {
        m_UiData = std::make_unique<Utils::CommunicationSessionUiData>(session);
        // A failing QVERIFY leaves only this function. The caller runs on with m_UiData set but
        // possibly without its models.
        QVERIFY(m_Helper->setChatInComWin(m_UiData.get()));
    }

    // The session of the user's chat with `fromId` once `text` from them has arrived, with its
    // UI data given its models; no sound of it recorded yet.
    CommunicationSession* chatFrom(const QString& fromId, const QString& text)
    {
        const QString jid = fromId + QStringLiteral("@velmora.test");
        XmppChat* existing = chats()->getChat(jid);
        // Remembering the row count tells a new message from an old one with the same text.
        // "Hello" is sent many times in this run: with 3 rows present, the wait goes on until
        // there are more than 3.
        const int rows = existing ? existing->getChatModel()->rowCount() : 0;
        QSignalSpy ready(comms(), &Zelcor::Controllers::CommsSessionController::sessionReady);
        if (!m_Fixture.driver()->sendChat(fromId, text))
            return nullptr;
        CommunicationSession* found = nullptr;
        // Looks the chat up anew on each round, since the first message of a peer may be what
        // creates it. Row, text and session can appear at different moments, so all three must be
        // there before the wait ends.
        auto arrived = [&] {
            XmppChat* chat = chats()->getChat(jid);
            if (!chat || chat->getChatModel()->rowCount() <= rows || chat->getLatestMessageText() != text)
                return false;
            for (CommunicationSession* candidate : comms()->commsList())
                if (candidate->getChatInterface() == chat)
                    found = candidate;
            return found != nullptr;
        };
        if (!QTest::qWaitFor(arrived))
            return nullptr;
        useSession(found);
        // Drops what the arrival itself caused, so that callers count only what their own calls
        // bring about.
        recorder()->clear();
        return found;
    }

    QList<int> toastKinds() const
    {
        QList<int> kinds;
        for (const Notification* toast : m_Manager->notifications())
            kinds << toast->getType();
        return kinds;
    }

    int messageSounds() const
    {
        int count = 0;
        for (const auto& request : recorder()->requests(QStringLiteral("sound played")))
            count += request.details.value("file").toString() == Utils::Sounds::Files::IncomingMessage;
        return count;
    }

    Zelcor::Setting::Settings m_Settings { Zelcor::Setting::SettingKey::User };
    // The directory is created together with the test object and deleted with it, including the
    // files received during the run.
    QTemporaryDir m_Downloads;
    // Declared before the objects built on its session. Members are destroyed in reverse order, so
    // the session outlives them even if a cleanup step was skipped.
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Utils::CommunicationSessionUiHelper> m_UiHelper;
    std::unique_ptr<NotificationManager> m_Manager;
    std::unique_ptr<WindowManagerChatHelper> m_Helper;
    // Null until a test calls useSession(), directly or through chatFrom(); replaced by each
    // further call.
    std::unique_ptr<Utils::CommunicationSessionUiData> m_UiData;
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// .moc file has to be included below.
QTEST_MAIN(TestWindowManagerChatHelper)
#include "tst_window_manager_chat_helper.moc"
