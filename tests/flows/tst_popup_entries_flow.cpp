// The popup menus as a user meets them in one run of the program over the simulated service: a
// right-click opens a row's menu, a click on an entry does what the entry says (a chat opens, a
// number is called, the contact joins the group, the number lands on the clipboard, the member
// becomes a moderator), and no enabled entry of any popup does nothing unless it is one of the few
// known to have nothing to do here.

#include "session_fixture.h"

#include "application_test.h"
#include "message_boxes.h"
#include "qml_popup_menu.h"
#include "scene.h"
#include "top_level.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Widgets/group_name_input.h"
#include "libqml/components/blf_window.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtTest>

using namespace SessionRoad;
using namespace TestSupport;
using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Data::CommsSessionParticipant;

namespace {

// joinedRoom() joins this room, for the moderator test and for the sweep.
const QString teamRoom = QStringLiteral("team-room@conference.velmora.test");

// Entries that have nothing to show for themselves here, and why. Any other enabled entry that
// leaves everything as it was fails the sweep.
const QMap<QString, QString> inertEntries {
    // The account has no desk phone to ring first.
    { QStringLiteral("Call from Phone"), QStringLiteral("no desk phone in the simulated account") },
};

// The first visible row named `name` among the items of that objectName.
QQuickItem* rowNamed(QQuickItem* root, const QString& objectName, const QString& name, const char* property = "name")
{
    // The match is exact. Null when no row fits, which rightClick() accepts and reports as false,
    // so callers can pass a lookup straight in.
    for (QQuickItem* row : findVisibleItems(root, objectName)) {
        if (row->property(property).toString() == name)
            return row;
    }
    return nullptr;
}

// True only once a popup is shown. The wait is met by whichever popup is up, so an earlier one has
// to be closed before the next right-click. The click lands on the item's centre, which must lie
// inside the window.
bool rightClick(QQuickItem* item)
{
    if (!item || !item->window())
        return false;
    QTest::mouseClick(item->window(), Qt::RightButton, Qt::NoModifier, centre(item));
    return QTest::qWaitFor([] { return rootWithShownPopup() != nullptr; });
}

// Chooses the entry in the popup shown now; false when it is not offered.
bool choose(const QStringList& path)
{
    // The path holds the entry texts from the top menu down, for example "Add to Group" and then
    // the group's name.
    QQuickItem* root = rootWithShownPopup();
    if (!root || !choosePopupEntry(root, path))
        return false;
    // Waiting for the popup to go keeps the next rightClick() from taking this one for its own.
    return QTest::qWaitFor([] { return rootWithShownPopup() == nullptr; });
}

} // namespace

// The test functions share one run of the program and go in the order declared, so data changed by
// one is there for the next: Maria stays out of the favourites, Alice stays a moderator. cleanup()
// closes what is open but doesn't undo such changes. The sweep, which changes the most, comes
// last.
class TestPopupEntriesFlow : public QObject
{
    Q_OBJECT
public:
    explicit TestPopupEntriesFlow(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        // Started before sign-in, so that warnings from loading the main window count too.
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
        m_Window = m_App->mainWindow();
        QVERIFY(m_Window);
        QVERIFY(QTest::qWaitForWindowExposed(m_Window));
        // The tests look up contact rows once, without retrying, so the roster and a known row
        // must be there before the first one starts.
        QTRY_VERIFY(m_Window->property("rosterReceived").toBool());
        QTRY_VERIFY(contactRow(QStringLiteral("Maria Lopez")));
    }

    void cleanup()
    {
        // Tidying comes before the check, so warnings raised while popups and dialogs close are
        // counted as well.
        tidyUp();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    // A contact's popup: each entry has its effect.
    void contactEntriesAct()
    {
        IContact* maria = contactOf(QStringLiteral("Maria Lopez"));
        QVERIFY(maria);
        // "Remove from Favorites" at the end of this test needs her to start as a favourite.
        QVERIFY(maria->isFavourite());

        QVERIFY(rightClick(contactRow(QStringLiteral("Maria Lopez"))));
        QVERIFY2(choose({ QStringLiteral("Chat") }), qPrintable(shownEntries()));

        QTRY_VERIFY2(sessionOfChat(m_App, maria->jid()), qPrintable(chatsOpen() + " / " + maria->jid()));

        // The submenu labels a number with its kind, so the path to choose is "Call" and then
        // "Work: " followed by her address.
        const QString work = QStringLiteral("Work: ") + maria->callAddress();
        for (const QString& kind : { QStringLiteral("Call"), QStringLiteral("Video Call") }) {
            // Counted anew in each pass, as the recorder keeps earlier calls. If none was placed
            // before, the audio pass waits for 1 and the video pass starts from 1 and waits for 2.
            const int placed = requests(QStringLiteral("call placed")).size();
            QVERIFY(rightClick(contactRow(QStringLiteral("Maria Lopez"))));
            QVERIFY2(choose({ kind, work }), qPrintable(shownEntries()));
            QTRY_COMPARE(requests(QStringLiteral("call placed")).size(), placed + 1);
            // The count has just grown by one, so the last request is the call placed by this
            // pass.
            const auto call = requests(QStringLiteral("call placed")).last().details;
            QCOMPARE(call.value("to").toString(), maria->callAddress());
            QCOMPARE(call.value("type").toString(),
                kind == QStringLiteral("Call") ? QStringLiteral("audio") : QStringLiteral("video"));
            // The audio call is ended before the video call is tried, so the second pass doesn't
            // begin with a call in progress.
            endCalls();
        }

        // The spy has to exist before the click, or the signal could pass unseen.
        QSignalSpy cards(comms(), &Zelcor::Controllers::CommsSessionController::contactCardRequested);
        QVERIFY(rightClick(contactRow(QStringLiteral("Maria Lopez"))));
        QVERIFY2(choose({ QStringLiteral("View Profile") }), qPrintable(shownEntries()));
        QTRY_COMPARE(cards.count(), 1);
        // The first argument of the first signal is the contact, compared by pointer: it must be
        // the same object that the row holds.
        QCOMPARE(cards.first().first().value<IContact*>(), maria);

        // A group she isn't in yet; otherwise the check after the click would hold without the
        // entry doing anything.
        Zelcor::Contacts::IGroup* group = groupOutside(maria);
        QVERIFY(group);
        QVERIFY(rightClick(contactRow(QStringLiteral("Maria Lopez"))));
        QVERIFY2(choose({ QStringLiteral("Add to Group"), group->getName() }), qPrintable(shownEntries()));
        QTRY_VERIFY(maria->isInGroup(group->getId()));

        QVERIFY(rightClick(contactRow(QStringLiteral("Maria Lopez"))));
        QVERIFY2(choose({ QStringLiteral("Remove from Favorites") }), qPrintable(shownEntries()));
        QTRY_VERIFY(!maria->isFavourite());
    }

    // A group header's popup: Edit asks for the new name, Move Down moves the group down.
    void groupEntriesAct()
    {
        QQuickItem* header = rowNamed(m_Window->rootObject(), QStringLiteral("groupHeader"), QStringLiteral("Team"));
        QVERIFY(header);
        QVERIFY(rightClick(header));
        QVERIFY2(choose({ QStringLiteral("Edit Team") }), qPrintable(shownEntries()));
        // It is enough that the input for the name appears. It is left open here, and cleanup()
        // closes it through tidyUp().
        QTRY_VERIFY(!groupNameInputs().isEmpty());

        // Positions are compared, not whole lists: if Team stood at index 1, it must end at 2 or
        // later.
        const QStringList before = groupOrder();
        QVERIFY(rightClick(rowNamed(m_Window->rootObject(), QStringLiteral("groupHeader"), QStringLiteral("Team"))));
        QVERIFY2(choose({ QStringLiteral("Move Down") }), qPrintable(shownEntries()));
        QTRY_VERIFY(groupOrder().indexOf(QStringLiteral("Team")) > before.indexOf(QStringLiteral("Team")));
    }

    // A contact dragged from the list onto a group's header joins that group.
    void droppedContactJoinsTheGroup()
    {
        // The name passed is the one to skip, so this is the first group header other than
        // Favorites.
        QQuickItem* header = firstInWindow(QStringLiteral("groupHeader"), QStringLiteral("Favorites"));
        QVERIFY(header);
        auto* group = header->property("group").value<Zelcor::Contacts::IGroup*>();
        QVERIFY(group);
        QQuickItem* row = nullptr;
        IContact* contact = nullptr;
        // The contact must not be in the group yet, so that joining shows as a change, and its
        // row's centre must lie in the window, as the row is clicked next. When the loop breaks,
        // contact belongs to row; when nothing fits, row stays null and the check below ends the
        // test before contact is used.
        for (QQuickItem* candidate : findVisibleItems(m_Window->rootObject(), QStringLiteral("contactRow"))) {
            contact = candidate->property("contact").value<IContact*>();
            if (contact && !contact->isInGroup(group->getId())
                && QRect(QPoint(0, 0), m_Window->size()).contains(centre(candidate))) {
                row = candidate;
                break;
            }
        }
        QVERIFY(row);
        QVERIFY(click(row));
        // Looked up again after the click, so the drop position is taken from where the header is
        // now.
        header = firstInWindow(QStringLiteral("groupHeader"), QStringLiteral("Favorites"));
        QVERIFY(header);

        // What a drag of the row carries, dropped at the header.
        QMimeData dragged;
        // The payload is the contact's id as decimal text, so id 42 travels as "42".
        dragged.setData(QStringLiteral("application/kelo.contact"), QByteArray::number(contact->id()));
        const QPoint at = centre(header);
        // Enter, move and drop are sent to the window in the order Qt delivers them in a real
        // drag. sendEvent() handles each before it returns, so the events can live on the stack
        // and the move's answer can be read at once.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Window, &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Window, &move);
        // Acceptance of the move shows that something under this point takes the contact; a
        // refusal here is told apart from a drop that had no effect.
        QVERIFY(move.isAccepted());
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Window, &drop);
        QTRY_VERIFY(contact->isInGroup(group->getId()));
    }

    // A call history row's popup copies the party's number.
    void historyCopyPhoneNumber()
    {
        // False picks the history behind the call button, true the chat one.
        QVERIFY(showHistory(false));
        QQuickItem* row = topHistoryRow();
        QVERIFY(row);
        const QString number = row->property("address").toString();
        // The clipboard is emptied next, so an empty number would match it without anything having
        // been copied.
        QVERIFY(!number.isEmpty());
        // Text left from before could equal the number, so it is cleared first.
        QGuiApplication::clipboard()->clear();
        QVERIFY(rightClick(row));
        QVERIFY2(choose({ QStringLiteral("Copy Phone Number") }), qPrintable(shownEntries()));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), number);
        // Later tests search the visible contact rows, so the left pane goes back to the contact
        // list.
        showContacts();
    }

    // A busy-lamp row's popup chats with and calls the watched line.
    void busyLampEntriesAct()
    {
        // The busy-lamp rows live in a window of their own, which busyLampRoot() shows when it is
        // hidden.
        QQuickItem* root = busyLampRoot();
        QVERIFY(root);
        QQuickItem* row = rowNamed(root, QStringLiteral("blfDelegate"), QStringLiteral("Bruno Keller"));
        QVERIFY(row);
        auto* bruno = row->property("contact").value<IContact*>();
        QVERIFY(bruno);
        QVERIFY(rightClick(row));
        QVERIFY2(choose({ QStringLiteral("Chat") }), qPrintable(shownEntries()));
        QTRY_VERIFY(sessionOfChat(m_App, bruno->jid()));

        const int placed = requests(QStringLiteral("call placed")).size();
        QVERIFY(rightClick(rowNamed(busyLampRoot(), QStringLiteral("blfDelegate"), QStringLiteral("Bruno Keller"))));
        // Read while the popup is up, as callPaths() looks at the menu shown now. The first number
        // offered will do; the test checks only that one more call is placed.
        const QList<QStringList> calls = callPaths();
        QVERIFY2(!calls.isEmpty(), qPrintable(shownEntries()));
        QVERIFY(choose(calls.first()));
        QTRY_COMPARE(requests(QStringLiteral("call placed")).size(), placed + 1);
    }

    // A room member's popup in the participants list makes the member a moderator.
    void participantPromoteToModerator()
    {
        CommunicationSession* room = joinedRoom();
        QVERIFY(room);
        // joinedRoom() waits for the joined state but not for the user's own affiliation, so that
        // is waited for here, before the popup is opened.
        QTRY_COMPARE(room->getChat()->property("ownAffiliation").toInt(), int(CommsSessionParticipant::RoomOwner));
        CommsSessionParticipant* alice = nullptr;
        QTRY_VERIFY((alice = participant(room, QStringLiteral("Alice Martin"))));
        // She must start as a plain member, or the final check wouldn't show a promotion.
        QCOMPARE(alice->getChatAffiliation(), int(CommsSessionParticipant::Member));
        QQuickItem* row = nullptr;
        // The row may appear later than the participant in the model, so it is polled on its own.
        QTRY_VERIFY((row = participantRow(QStringLiteral("Alice Martin"))));
        QVERIFY(rightClick(row));
        QVERIFY2(choose({ QStringLiteral("Promote to Moderator") }), qPrintable(shownEntries()));
        QTRY_COMPARE(alice->getChatAffiliation(), int(CommsSessionParticipant::RoomModerator));
    }

    // Every enabled entry of every popup acts, or is one of the few known to be inert.
    void everyEnabledEntryActs()
    {
        // Idle entries are gathered and reported together at the end, so one failure message can
        // name several of them.
        QStringList idle;
        // The position in this list is the number in the messages: popup 0 is a contact's, 1 a
        // group header's, 2 the call history's, 3 the chat history's, 4 the busy-lamp row's and 5
        // the room member's. Each opener brings its own window or pane into view first, so it can
        // be called again after every entry.
        const QList<std::function<bool()>> openers {
            [this] { return rightClick(firstInWindow(QStringLiteral("contactRow"), QStringLiteral("Favorites"))); },
            [this] { return rightClick(firstInWindow(QStringLiteral("groupHeader"), QStringLiteral("Favorites"))); },
            [this] { return showHistory(false) && rightClick(topHistoryRow()); },
            [this] { return showHistory(true) && rightClick(topHistoryRow()); },
            [this] {
                return rightClick(
                    rowNamed(busyLampRoot(), QStringLiteral("blfDelegate"), QStringLiteral("Oskar Brandt")));
            },
            [this] { return joinedRoom() && rightClick(participantRow(QStringLiteral("Chloe Dubois"))); },
        };
        for (int popup = 0; popup < openers.size(); ++popup) {
            QVERIFY2(openers.at(popup)(), qPrintable(QStringLiteral("popup %1 did not open").arg(popup)));
            // The entries are listed once and the popup is closed again; choosing an entry closes
            // the menu, so each path gets a freshly opened one below.
            const QList<QStringList> paths = popupLeafPaths(shownPopupMenu(rootWithShownPopup()));
            closePopup();
            QVERIFY2(!paths.isEmpty(), qPrintable(QStringLiteral("popup %1 is empty").arg(popup)));
            for (const QStringList& path : paths) {
                // Only the first text of the path is compared, so an inert submenu is skipped with
                // all its entries.
                if (inertEntries.contains(path.first()))
                    continue;
                // Windows or calls left by the entry before would otherwise be part of this
                // entry's starting state.
                tidyUp();
                // The first opening had to succeed; a later one may fail because an earlier entry
                // took the row away, so that path is passed over.
                if (!openers.at(popup)())
                    continue;
                // Taken after the opener has run, since opening can itself show a window or join
                // the room, and that must not count as the entry's effect.
                const QString before = snapshot();
                // A box or dialog the entry opens is answered as it appears (one may block).
                bool asked = false;
                // The timer also fires inside the nested event loop of a modal dialog, so a
                // choose() held up by one can return.
                QTimer answerer;
                // closeShownWindows() stands on the left of the || on purpose: the other way
                // round, it would no longer be called once asked was true, and a second box would
                // stay open.
                connect(&answerer, &QTimer::timeout, this, [&asked] { asked = closeShownWindows() || asked; });
                answerer.start(100);
                const bool chosen = choose(path);
                if (!chosen) {
                    // Gone since the first look (the entry before changed what is offered).
                    closePopup();
                    continue;
                }
                // A box that was answered counts as an effect even if everything looks as before
                // afterwards. An entry that shows neither a box nor a change within 1500 ms is
                // idle and is listed by its path, as in "popup 0: Call > " and the number's label.
                if (!QTest::qWaitFor([&] { return asked || snapshot() != before; }, 1500))
                    idle << QStringLiteral("popup %1: %2").arg(popup).arg(path.join(QStringLiteral(" > ")));
            }
            // Clears up after the last entry, so the next popup's opener starts without leftovers.
            tidyUp();
        }
        QVERIFY2(idle.isEmpty(), qPrintable(idle.join('\n')));
    }

private:
    Zelcor::Simulation::Recorder* recorder() const { return m_App->currentSession()->server()->recorder(); }
    QList<Zelcor::Simulation::RecordedRequest> requests(const QString& kind) const
    {
        return recorder()->requests(kind);
    }
    Zelcor::Controllers::CommsSessionController* comms() const
    {
        return m_App->currentSession()->commsSessionController();
    }

    QQuickItem* contactRow(const QString& name) const
    {
        return rowNamed(m_Window->rootObject(), QStringLiteral("contactRow"), name);
    }
    IContact* contactOf(const QString& name) const
    {
        // The contact comes from the row on screen, so this is null when no row with that name is
        // visible.
        QQuickItem* row = contactRow(name);
        return row ? row->property("contact").value<IContact*>() : nullptr;
    }

    // The first row of that objectName other than one named `other`, the contact list scrolled to
    // show it.
    QQuickItem* firstInWindow(const QString& objectName, const QString& other) const
    {
        QQuickItem* list = findItem(m_Window, QStringLiteral("contactListView"));
        auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        for (QQuickItem* row : findVisibleItems(m_Window->rootObject(), objectName)) {
            if (row->property("name").toString() == other)
                continue;
            // Visible items can still lie beyond the window's edge, where a click on their centre
            // would miss them.
            if (content && !QRect(QPoint(0, 0), m_Window->size()).contains(centre(row))) {
                // The row's top, in the coordinates of the list's content, becomes the scroll
                // position: a row at 900 sets contentY to 900 and so is placed at the top of the
                // list, as far as the list goes.
                list->setProperty("contentY", row->mapToItem(content, QPointF(0, 0)).y());
                // Gives the list time to settle before the caller reads the row's position.
                QTest::qWait(100);
            }
            return row;
        }
        return nullptr;
    }

    // Serves the failure message when an expected chat doesn't open. A session whose chat isn't an
    // XmppChat shows as "-".
    QString chatsOpen() const
    {
        QStringList jids;
        for (CommunicationSession* session : comms()->commsList()) {
            auto* chat = qobject_cast<Zelcor::Controllers::XmppChat*>(session->getChat());
            jids << (chat ? chat->getJid() : QStringLiteral("-"));
        }
        return jids.join(QStringLiteral(", "));
    }

    // Tells in a failure message what the popup offered when the wanted entry couldn't be chosen,
    // or that no popup was up.
    QString shownEntries() const
    {
        QQuickItem* root = rootWithShownPopup();
        return root ? popupEntries(shownPopupMenu(root)).join(QStringLiteral(", ")) : QStringLiteral("<no popup>");
    }
    QList<QStringList> callPaths() const
    {
        QList<QStringList> calls;
        for (const QStringList& path : popupLeafPaths(shownPopupMenu(rootWithShownPopup()))) {
            // The first text must be exactly "Call", so the paths under "Video Call" are left out.
            if (path.first() == QStringLiteral("Call"))
                calls << path;
        }
        return calls;
    }

    static void closePopup()
    {
        // The root's method is called by name. With no popup shown, only the short wait remains.
        if (QQuickItem* root = rootWithShownPopup())
            QMetaObject::invokeMethod(root, "closePopupMenu");
        QTest::qWait(50);
    }

    Zelcor::Contacts::IGroup* groupOutside(const IContact* contact) const
    {
        // Null when the contact is in all the listed groups.
        for (Zelcor::Contacts::IGroup* group : m_App->currentSession()->contactsManager()->groupList(false)) {
            if (!contact->isInGroup(group->getId()))
                return group;
        }
        return nullptr;
    }
    QStringList groupOrder() const
    {
        QList<Zelcor::Contacts::IGroup*> groups = m_App->currentSession()->contactsManager()->groupList(false);
        // Groups are ordered by their qValue, lowest first, so a group moved down gets a higher
        // index whatever order groupList() returns.
        std::sort(groups.begin(), groups.end(), [](auto* a, auto* b) { return a->qValue() < b->qValue(); });
        QStringList names;
        for (Zelcor::Contacts::IGroup* group : groups)
            names << group->getName();
        return names;
    }

    bool showHistory(bool chat)
    {
        const QString button = chat ? QStringLiteral("leftPaneButton3_0") : QStringLiteral("leftPaneButton2_0");
        // A missing button or a failed click ends the attempt at once. After that at least one row
        // must appear, so an empty history gives false once the wait runs out.
        if (!click(findItem(m_Window, button)))
            return false;
        return QTest::qWaitFor(
            [this] { return !findVisibleItems(m_Window->rootObject(), QStringLiteral("historyRow")).isEmpty(); });
    }
    // The history's first row as shown.
    QQuickItem* topHistoryRow() const
    {
        QQuickItem* top = nullptr;
        for (QQuickItem* row : findVisibleItems(m_Window->rootObject(), QStringLiteral("historyRow"))) {
            // The topmost row is the one with the smallest y; the order in which the items are
            // found is not relied on.
            if (!top || centre(row).y() < centre(top).y())
                top = row;
        }
        return top;
    }
    void showContacts() { click(findItem(m_Window, QStringLiteral("leftPaneButton0_0"))); }

    QQuickItem* busyLampRoot()
    {
        QML::BlfWindow* lamps = m_Window->blfWindow();
        if (!lamps)
            return nullptr;
        // The window may already be open from an earlier call, in which case it is left as it is.
        if (!lamps->isVisible())
            lamps->show();
        // A window not yet exposed can't be clicked reliably, so the caller gets null instead of
        // its root.
        if (!QTest::qWaitForWindowExposed(lamps))
            return nullptr;
        return lamps->rootObject();
    }

    CommunicationSession* joinedRoom()
    {
        Zelcor::Controllers::XmppChatController* chats = m_App->currentSession()->xmppChatController();
        // A chat that exists already is reused, so the sweep can call this for each entry without
        // joining the room anew.
        Zelcor::Controllers::XmppChat* chat
            = chats->getChat(teamRoom) ? chats->getChat(teamRoom) : chats->joinRoom(teamRoom);
        if (!chat || !QTest::qWaitFor([chat] { return chat->getState() == Zelcor::Controllers::XmppChat::Joined; }))
            return nullptr;
        CommunicationSession* session = sessionOfChat(m_App, teamRoom);
        // The session is activated even when the room was joined before, as callers go on to look
        // for its participants list.
        if (session)
            session->activate();
        return session;
    }
    static CommsSessionParticipant* participant(const CommunicationSession* room, const QString& name)
    {
        for (CommsSessionParticipant* candidate : room->getParticipants()->getParticipants()) {
            if (candidate->name() == name)
                return candidate;
        }
        return nullptr;
    }
    // The row of the participants list, in whichever window shows it.
    static QQuickItem* participantRow(const QString& name)
    {
        // The list may sit in any of the program's Quick windows, so each is searched; hidden
        // windows and hidden lists are passed over, as a row there couldn't be clicked.
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* view = qobject_cast<QQuickView*>(window);
            QQuickItem* list
                = view && view->isVisible() ? findItem(view->rootObject(), QStringLiteral("participantList")) : nullptr;
            if (!list || !list->isVisible())
                continue;
            for (QQuickItem* row : findVisibleItems(list, QStringLiteral("participantRow"))) {
                if (row->property("name").toString() == name)
                    return row;
            }
        }
        return nullptr;
    }

    static QList<Widgets::GroupNameInput*> groupNameInputs()
    {
        QList<Widgets::GroupNameInput*> inputs;
        for (Widgets::GroupNameInput* input : topLevels<Widgets::GroupNameInput>()) {
            // Hidden inputs are left out, so an input that has been closed no longer counts as
            // open.
            if (input->isVisible())
                inputs << input;
        }
        return inputs;
    }

    // Closes the boxes and dialogs shown now, as a user answering "no" would; true when there was one.
    static bool closeShownWindows()
    {
        // Goes through all three kinds in one pass instead of stopping at the first, so several
        // windows shown together are closed together. The sweep takes a true result as proof that
        // the entry asked something.
        bool closed = false;
        for (Dialogs::MessageWindow* box : messageWindows()) {
            if (box->isVisible()) {
                box->closeMessage();
                closed = true;
            }
        }
        for (QDialog* dialog : openDialogs()) {
            dialog->reject();
            closed = true;
        }
        for (Widgets::GroupNameInput* input : groupNameInputs()) {
            input->close();
            closed = true;
        }
        return closed;
    }

    static QList<QDialog*> openDialogs()
    {
        QList<QDialog*> dialogs;
        for (QDialog* dialog : topLevels<QDialog>()) {
            if (dialog->isVisible())
                dialogs << dialog;
        }
        return dialogs;
    }

    // What an entry may change that a user would see: the server's requests, the open
    // sessions, calls and windows, the clipboard, the contacts' groups and favourites.
    QString snapshot() const
    {
        // The parts form one string that is only compared with an earlier one. With 12 requests, 3
        // sessions, no call, an empty clipboard, two groups and 2 visible windows it starts
        // "12|3|0||Team,Work|2".
        QStringList parts;
        parts << QString::number(recorder()->requests().size()) << QString::number(comms()->commsList().size())
              << QString::number(m_App->currentSession()->callController()->getCalls().size())
              << QGuiApplication::clipboard()->text() << groupOrder().join(QLatin1Char(','));
        int visible = 0;
        // Quick windows and widgets are counted separately, so a widget with a window of its own
        // can count twice. That does no harm to a comparison, as it does so both times.
        for (QWindow* window : QGuiApplication::topLevelWindows())
            visible += window->isVisible() ? 1 : 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            visible += widget->isVisible() ? 1 : 0;
        parts << QString::number(visible);
        // Each contact adds its id, favourite flag and number of groups: "7:1:2" is contact 7, a
        // favourite, in two groups.
        for (IContact* contact : m_App->currentSession()->contactsManager()->contactList())
            parts << QStringLiteral("%1:%2:%3")
                         .arg(contact->id())
                         .arg(contact->isFavourite())
                         .arg(contact->groupIds().size());
        return parts.join(QLatin1Char('|'));
    }

    void endCalls()
    {
        for (const Zelcor::MediaEngine::Call& call : m_App->currentSession()->callController()->getCalls())
            call->close();
        // The calls may take a moment to leave the list. If they don't, the macro records a
        // failure and returns from this method only; the caller carries on.
        QTRY_VERIFY(m_App->currentSession()->callController()->getCalls().isEmpty());
    }

    void tidyUp()
    {
        // The popup goes first, then the boxes, dialogs and inputs, and the calls last. This runs
        // after each test and also between the sweep's entries, so it must cope with nothing being
        // open.
        closePopup();
        closeMessageWindows();
        for (QDialog* dialog : openDialogs())
            dialog->reject();
        for (Widgets::GroupNameInput* input : groupNameInputs())
            input->close();
        endCalls();
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
    // Null until initTestCase() has signed in; the row lookups below the tests depend on it.
    QML::MainWindow* m_Window = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestPopupEntriesFlow, SessionRoadApplication>(argc, argv);
}

#include "tst_popup_entries_flow.moc"
