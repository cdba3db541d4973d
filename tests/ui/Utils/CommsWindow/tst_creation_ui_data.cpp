// The "New..." tab over the signed-in demo account: the directory search after a pause in typing,
// what a mode switch empties, the chat it would continue for the people picked, the group chats
// that match them, the work that closes the tab, its close question and its texts per language.

#include "message_boxes.h"
#include "qml_test_window.h"
#include "recorded_changes.h"
#include "session_fixture.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/Search/search_manager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/group_impl.h"
#include "zelcor/controllers/chat_types.h"
#include "zelcor/databases/comms.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/models/group_messagings_filter.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAbstractItemModelTester>
#include <QAbstractProxyModel>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

using Mode = Models::CreationUiModes::Mode;
using Models::CreationUiModes;
using Utils::CreationUiData;
using Zelcor::Simulation::RecordedRequest;
namespace ChatType = Zelcor::Controllers::ChatType;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// These addresses serve as roster lookups, as the members of the stored chats and as the expected
// "to" list of the room invitation. Alice is also the sender of every message that message()
// builds.
const QString Alice = QStringLiteral("alice.martin@velmora.test");
const QString Bruno = QStringLiteral("bruno.keller@velmora.test");

// Gives the tab's own texts another language.
class TabTranslator : public QTranslator
{
public:
    // Qt passes the class name a text belongs to as the context. The brackets make a translated
    // text easy to recognise without a real translation: "New..." becomes "[New...]".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so Qt goes on to the next translator and at
        // last to the source text. Texts of other classes stay as they are.
        if (QByteArray(context) != "Utils::CreationUiData")
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
    // QTranslator counts itself as empty while no file is loaded, and installTranslator sends no
    // LanguageChange event for an empty translator. Without this override the tab would not be
    // told of the new language.
    bool isEmpty() const override { return false; }
};

} // namespace

// One signed-in session and one provider factory serve the whole run, while each test builds its
// own tab with makeTab(). What reaches the server is read back from the recorder, which init()
// empties. The message store is not emptied between tests, so the chats that
// previewOfTheChatToContinue() adds are still there for the tests after it.
class TestCreationUiData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // Being connected does not yet mean that the contacts have arrived. contactOf() looks
        // people up in the roster, so the tests may start only after it is in.
        QTRY_VERIFY(session()->contactsManager()->isRosterReceived());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
    }

    // Tests compare exact numbers of requests, so each must start from an empty record and not
    // count the requests of the sign-in or of an earlier test.
    void init() { recorder()->clear(); }

    void cleanup()
    {
        TestSupport::closeMessageWindows();
        // Objects released with deleteLater() wait for an event loop. Delivering those deletions
        // here keeps leftovers of one test, such as boxes closed just above, out of the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase()
    {
        // The factory was built on the session and its contacts manager, so it goes before the
        // fixture that provides them.
        m_Factory.reset();
        m_Fixture.stop();
    }

    void modelsAndTitle()
    {
        std::unique_ptr<CreationUiData> tab = makeTab(CreationUiModes::NewChat);
        QCOMPARE(tab->getTitle(), QStringLiteral("New..."));
        QVERIFY(tab->getIconPath().endsWith(QStringLiteral("windows/MainWindow/new_tab_small.png")));
        QCOMPARE(tab->property("maxGroupNameLength").toInt(), 256);
        QVERIFY(tab->searchManager()); // the demo configuration searches the directory
        QVERIFY(tab->property("profilePictureHelper").value<QObject*>());
        QVERIFY(tab->property("configXML").value<QObject*>());
        QCOMPARE(tab->property("contactCardData").value<QObject*>()->property("mode").toInt(), 2); // adding
        // The tester checks the model's structure at once and again on each change it signals.
        // Declared after the tab, it is destroyed before the model it watches.
        QAbstractItemModelTester tester(tab->contactModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The stored contacts show under "My Contacts"; the group chats follow in New Chat.
        QVERIFY(tab->contactModel()->rowCount() > 1);
        QVERIFY(tab->searchGroups()->hasGroup(groupChats(tab.get())));
    }

    // Two letters within a second: one directory search, a second after the second letter.
    void directorySearchWaitsForAPause()
    {
        std::unique_ptr<CreationUiData> tab = makeTab(CreationUiModes::NewChat);
        tab->setSearchText(QStringLiteral("a"));
        // With a delay of 1000 ms, a search still timed from the first letter would come about 800
        // ms after the second. The elapsed check below would refuse that, as it asks for at least
        // 950 ms.
        QTest::qWait(200); // a real pause between keys, shorter than the tab's own search delay
        tab->setSearchText(QStringLiteral("al"));
        QElapsedTimer sinceSecondKey;
        sinceSecondKey.start();
        // A search sent at once for either letter would already show here.
        QCOMPARE(directorySearches().size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(directorySearches().size(), 1, 3000);
        // The stopwatch starts only after setSearchText() has returned, and Qt's coarse timers may
        // fire up to 5 percent early. The 50 ms allow for both.
        QVERIFY(sinceSecondKey.elapsed() >= CreationUiData::SearchDelayMs - 50);
        // The request carries the typed text with a star added, while searchText() below keeps the
        // text as typed.
        QCOMPARE(directorySearches().first().details.value(QStringLiteral("text")).toString(), QStringLiteral("al*"));
        QCOMPARE(Utils::Search::SearchManager::searchText(), QStringLiteral("al"));

        // Clearing the field searches for nothing at once.
        tab->setSearchText(QString());
        QCOMPARE(Utils::Search::SearchManager::searchText(), QString());
    }

    // Typing in New Group and New Contact filters the stored contacts only, and a mode switch stops
    // a search on its way.
    void otherModesNeverSearchTheDirectory()
    {
        std::unique_ptr<CreationUiData> tab = makeTab(CreationUiModes::NewChat);
        // This starts the pause for a directory search. The switch to New Group has to cancel it,
        // or a search for "bo*" would be recorded while the test waits at its end.
        tab->setSearchText(QStringLiteral("bo"));
        tab->getCreationUiModes()->setSelectedMode(CreationUiModes::NewGroup);
        tab->setSearchText(QStringLiteral("br"));
        // The local filter follows the text without a pause, so there is no waiting here.
        QCOMPARE(tab->searchFilter()->filterRegExp().pattern(), QStringLiteral("br"));
        tab->getCreationUiModes()->setSelectedMode(CreationUiModes::NewContact);
        tab->setSearchText(QStringLiteral("ca"));
        // That something does not happen can be checked only after the time at which it would
        // have. A wait shorter than the delay would pass even with a search still pending.
        QTest::qWait(CreationUiData::SearchDelayMs + 200); // past the tab's own search delay
        QCOMPARE(directorySearches().size(), 0);
    }

    void modeSwitchEmptiesTextAndSelection()
    {
        std::unique_ptr<CreationUiData> tab = makeTab(CreationUiModes::NewChat);
        // The open bracket has no partner, so this text would be an invalid regular expression. It
        // is valid only as the fixed string checked next.
        tab->setSearchText(QStringLiteral("(+49"));
        // What the user types matches itself, also where it looks like a pattern.
        QCOMPARE(tab->searchFilter()->filterRegExp().patternSyntax(), QRegExp::FixedString);
        QVERIFY(selection(tab.get())->appendContact(contactOf(Alice)));
        // The spy starts after the text was set, so the single change counted below is the one
        // made by the mode switch.
        QSignalSpy texts(tab.get(), &CreationUiData::searchTextChanged);

        tab->getCreationUiModes()->setSelectedMode(CreationUiModes::NewMyRoomInvitation);
        QCOMPARE(tab->searchText(), QString());
        QCOMPARE(texts.count(), 1);
        QCOMPARE(selection(tab.get())->rowCount(), 0);
        QVERIFY(tab->searchFilter()->filterRegExp().isEmpty());
        // The "Group Chats" group belongs to New Chat: it leaves the search groups with this
        // switch and is back after the return to New Chat below.
        QVERIFY(!tab->searchGroups()->hasGroup(groupChats(tab.get())));

        tab->getCreationUiModes()->setSelectedMode(CreationUiModes::NewChat);
        QVERIFY(tab->searchGroups()->hasGroup(groupChats(tab.get())));
    }

    void previewOfTheChatToContinue()
    {
        Zelcor::Databases::Comms* store = session()->commsDatabase();
        const qint64 withAlice = store->getContextId(Alice, ChatType::OneToOne, true);
        store->addMessage(withAlice, message(QStringLiteral("Lunch?")));
        // The group chat is stored under all its members, the user's own address included, whereas
        // the chat with Alice is found by her address alone.
        const QString own = session()->getXmppSession()->getOwnJid();
        const qint64 withBoth = store->getContextId(QStringList { Alice, Bruno, own }, ChatType::GroupChat, true);
        store->addMessage(withBoth, message(QStringLiteral("Hello both")));

        // Both chats are stored before the tab exists, so it can find them as soon as someone is
        // picked.
        std::unique_ptr<CreationUiData> tab = makeTab(CreationUiModes::NewChat);
        QSignalSpy messages(tab.get(), &CreationUiData::messageModelChanged);
        QVERIFY(!tab->messageModel());
        selection(tab.get())->appendContact(contactOf(Alice));
        QCOMPARE(tab->chatModel()->getContextId(), withAlice);
        QCOMPARE(shownTexts(tab.get()), QStringList { QStringLiteral("Lunch?") });
        QCOMPARE(messages.count(), 1);
        QVERIFY(tab->historyLinksModel());
        QVERIFY(tab->smileyModel());
        // The conversation with Alice and Bruno is offered under "Group Chats".
        QCOMPARE(tab->groupMessagingsFilter()->rowCount(), 1);

        selection(tab.get())->appendContact(contactOf(Bruno));
        // The preview follows the exact set of people picked: Alice alone leads to the one-to-one
        // chat, Alice with Bruno to the group chat.
        QCOMPARE(tab->chatModel()->getContextId(), withBoth);
        QCOMPARE(shownTexts(tab.get()), QStringList { QStringLiteral("Hello both") });
        QCOMPARE(tab->groupMessagingsFilter()->rowCount(), 1);

        // A name that matches nobody: no history.
        QVERIFY(selection(tab.get())->appendContactWithName(QStringLiteral("Nobody Known")));
        QVERIFY(selection(tab.get())->hasInvalidNames());
        // The id -1 stands for "no stored chat". The chat model itself still exists here, unlike
        // after clear() below, where it is null.
        QCOMPARE(tab->chatModel()->getContextId(), qint64(-1));
        QCOMPARE(shownTexts(tab.get()), QStringList());
        // The conversation of the contacts that are known is still offered.
        QCOMPARE(tab->groupMessagingsFilter()->rowCount(), 1);

        selection(tab.get())->clear();
        QVERIFY(!tab->chatModel());
        QVERIFY(!tab->smileyModel());
    }

    void createGroupReachesTheServerAndCloses()
    {
        // A tab that closes itself is also deleted, so release() gives up ownership first;
        // otherwise the unique_ptr would delete it a second time. The QPointer turns null when the
        // tab is gone.
        QPointer<CreationUiData> tab = makeTab(CreationUiModes::NewGroup).release();
        tab->createGroupAndCloseUi(QStringLiteral("Project Lime"));
        // The test has not returned to an event loop, so a deletion asked for by the tab has to be
        // delivered by hand before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tab);
        const QList<RecordedRequest> added = recorder()->requests(QStringLiteral("group added"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().details.value(QStringLiteral("name")).toString(), QStringLiteral("Project Lime"));
    }

    void myRoomInvitationReachesTheServerAndCloses()
    {
        QPointer<CreationUiData> tab = makeTab(CreationUiModes::NewMyRoomInvitation).release();
        selection(tab)->appendContact(contactOf(Alice));
        selection(tab)->appendContact(contactOf(Bruno));
        tab->sendMyRoomInviteAndCloseUi();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tab);
        const QList<RecordedRequest> sent = recorder()->requests(QStringLiteral("my room invitation sent"));
        QCOMPARE(sent.size(), 1);
        // The list is compared in order, so the invitation has to name the contacts in the order
        // they were picked. The outer parentheses keep the commas of the braces from splitting the
        // macro's arguments.
        QCOMPARE(sent.first().details.value(QStringLiteral("to")).toStringList(), (QStringList { Alice, Bruno }));
    }

    void closingAlwaysAsks()
    {
        QPointer<CreationUiData> tab = makeTab(CreationUiModes::NewContact).release();
        // False means that the tab is not closed yet: the answer to the question decides.
        QVERIFY(!tab->closeUi());
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Close Tab")).size(), 1);
        Dialogs::MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Close Tab"));
        QCOMPARE(TestSupport::messageText(box),
            QStringLiteral("The information you've entered will not be saved. Do you want to continue?"));
        QVERIFY(TestSupport::buttonTexts(box).contains(QStringLiteral("Close Tab")));

        // A second request raises the open question only.
        QVERIFY(!tab->closeUi());
        QCOMPARE(TestSupport::messageWindows(QStringLiteral("Close Tab")).size(), 1);
        QCOMPARE(tab->closeConfirmation(), box);

        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Cancel));
        // Had Cancel scheduled the tab for deletion, it would go here and the next check would
        // fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tab);
        QVERIFY(!tab->closeConfirmation());

        // After Cancel the tab must be able to ask again, with a new box.
        QVERIFY(!tab->closeUi());
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Close Tab")));
        QVERIFY(TestSupport::clickButton(
            TestSupport::messageWindow(QStringLiteral("Close Tab")), QStringLiteral("Close Tab")));
        QTRY_VERIFY(!tab);
    }

    void closingTheTabTakesItsQuestionAlong()
    {
        auto tab = makeTab(CreationUiModes::NewContact);
        tab->closeUi();
        QPointer<Dialogs::MessageWindow> box = tab->closeConfirmation();
        QVERIFY(box);
        // No events run between this line and the check, so the box has to be deleted together
        // with the tab and not by a later deleteLater().
        tab.reset();
        QVERIFY(!box);
    }

    void languageChangeRetitles()
    {
        std::unique_ptr<CreationUiData> tab = makeTab(CreationUiModes::NewChat);
        QSignalSpy titles(tab.get(), &CreationUiData::titleChanged);
        // If a check fails and the test returns early, the translator's destructor takes it out of
        // the application again.
        TabTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE(tab->getTitle(), QStringLiteral("[New...]"));
        QCOMPARE(groupChats(tab.get())->getName(), QStringLiteral("[Group Chats]"));
        // One language change announces the title once, though several texts of the tab change.
        QCOMPARE(titles.count(), 1);
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(tab->getTitle(), QStringLiteral("New..."));
        QCOMPARE(groupChats(tab.get())->getName(), QStringLiteral("Group Chats"));
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Fixture.recorder(); }

    std::unique_ptr<CreationUiData> makeTab(Mode mode) const
    {
        return std::make_unique<CreationUiData>(m_Factory.get(), session(), mode);
    }

    static Zelcor::Models::ContactSelectionModel* selection(CreationUiData* tab)
    {
        return tab->contactSelectionModel();
    }

    static Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup> groupChats(CreationUiData* tab)
    {
        return Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup>(tab->groupChatsGroup());
    }

    QObject* contactOf(const QString& jid) const { return session()->contactsManager()->getContactByJid(jid).data(); }

    QList<RecordedRequest> directorySearches() const
    {
        return recorder()->requests(QStringLiteral("directory search"));
    }

    // The time is now, so the message belongs to today's history, the part that shownTexts()
    // chooses.
    static Zelcor::Data::Message::Data message(const QString& text)
    {
        return Zelcor::Data::Message::Data(
            Zelcor::Data::Message::Direction::Incoming, text, Alice, QDateTime::currentDateTimeUtc(), QString());
    }

    // The chat messages the preview shows once the history of today is chosen.
    static QStringList shownTexts(CreationUiData* tab)
    {
        // The tab hands out a proxy. The history age is set on the model beneath it, but the rows
        // are read through the proxy, so the texts come in the order the user sees. Without a
        // model both casts give null and the list is empty.
        auto* sorted = qobject_cast<QAbstractProxyModel*>(tab->messageModel());
        auto* messages = sorted ? qobject_cast<Models::Chat::MessageModel*>(sorted->sourceModel()) : nullptr;
        if (!messages)
            return QStringList();
        messages->setCurrentHistoryAge(0);
        QStringList texts;
        for (int row = 0; row < sorted->rowCount(); ++row) {
            // The model also has rows of other item types, which carry no chat message and are
            // skipped.
            if (sorted->index(row, 0).data(Models::Chat::MessageModel::ItemTypeRole).toInt()
                == Models::Chat::MessageModel::TypeChatMessage)
                texts << sorted->index(row, 0).data(Models::Chat::MessageModel::TextRole).toString();
        }
        return texts;
    }

    // Members are destroyed in reverse order, so the factory goes before the fixture even if
    // cleanupTestCase() did not run.
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
};

QTEST_MAIN(TestCreationUiData)
#include "tst_creation_ui_data.moc"
