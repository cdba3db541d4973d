// The conversations with several people the communications store holds, and the filter that keeps
// those with every picked contact whose name holds the typed text.

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/chat_types.h"
#include "zelcor/databases/comms.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/models/group_chat_rooms_model.h"
#include "zelcor/models/group_messaging_model.h"
#include "zelcor/models/group_messagings_filter.h"

#include <QAbstractItemModelTester>
#include <QConcatenateTablesProxyModel>
#include <QtTest>

using Zelcor::Models::GroupMessagingModel;
using Zelcor::Models::GroupMessagingsFilter;
namespace ChatType = Zelcor::Controllers::ChatType;

namespace {
// The local user's address. It is stored as a participant of every group conversation below and
// expected in none of the rows, which list the other people.
const QString Own = QStringLiteral("me@example.test");
const QString Ann = QStringLiteral("ann@example.test");
const QString Bob = QStringLiteral("bob@example.test");
const QString Cy = QStringLiteral("cy@example.test");
} // namespace

// Each test fills a fresh store and puts the models on top of it, so the row numbers follow from
// the order in which that test creates its conversations and rooms. The filter is tried first over
// the conversations alone, then over conversations and rooms joined in one proxy.
class TestGroupMessagings : public QObject
{
    Q_OBJECT
private slots:
    void conversationsWithSeveralPeopleOnly()
    {
        Zelcor::Databases::Comms store;
        // Conversations and rooms share the chat type; what sets this one apart is that it is
        // stored under a list of participants, while the room below has a single address.
        store.getContextId(QStringList { Ann, Bob, Own }, ChatType::GroupChat);
        store.getContextId(QStringLiteral("room@conference.example.test"), ChatType::GroupChat); // a room
        store.getContextId(Ann, ChatType::OneToOne);
        GroupMessagingModel model(&store, nullptr, nullptr, Own);
        // The tester checks the model's structure and signals whenever it changes, so a wrong
        // begin or end of an insertion fails the test even where the row count is right.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data(GroupMessagingModel::JidsRole).toStringList(), (QStringList { Ann, Bob }));
        // No contacts are given to the model, so the displayed name is made of the addresses
        // themselves.
        QCOMPARE(model.index(0, 0).data().toString(), Ann + QStringLiteral(", ") + Bob);
        QCOMPARE(
            model.index(0, 0).data(Zelcor::Models::Roles::ItemType).toInt(), Zelcor::Models::ItemTypes::GroupMessaging);

        // A conversation that starts later joins the list.
        const qint64 later = store.getContextId(QStringList { Bob, Cy, Own }, ChatType::GroupChat);
        // The row is there as soon as the store call returns: nothing reloads the model and no
        // event loop runs in between.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 0).data(GroupMessagingModel::ContextIdRole).toLongLong(), later);
    }

    void filterKeepsThoseWithEveryPickedContactAndTheText()
    {
        Zelcor::Databases::Comms store;
        store.getContextId(QStringList { Ann, Bob, Own }, ChatType::GroupChat);
        store.getContextId(QStringList { Bob, Cy, Own }, ChatType::GroupChat);
        GroupMessagingModel model(&store, nullptr, nullptr, Own);
        Zelcor::Contacts::Contacts contacts;
        Zelcor::Models::ContactSelectionModel picked(&contacts);
        GroupMessagingsFilter filter(&picked, &model);
        // With nobody picked and no text, every conversation passes.
        QCOMPARE(filter.rowCount(), 2);

        Zelcor::Contacts::ContactPtr bob = contacts.createContact(-1);
        bob->setJid(Bob.toUpper()); // addresses compare without regard to case
        bob->setDisplayName(QStringLiteral("Bob"));
        picked.appendContact(bob.data());
        // Bob takes part in both conversations, so picking him removes neither.
        QCOMPARE(filter.rowCount(), 2);
        // The text applies on top of the picked contact. As a fixed string it is matched
        // literally, and "CY@" is found in the second conversation alone.
        filter.setFilterRegExp(QRegExp(QStringLiteral("CY@"), Qt::CaseInsensitive, QRegExp::FixedString));
        QCOMPARE(filter.rowCount(), 1);
        // An empty expression lifts the text condition, so the next count depends on the picked
        // contacts only.
        filter.setFilterRegExp(QRegExp());

        Zelcor::Contacts::ContactPtr ann = contacts.createContact(-1);
        ann->setJid(Ann);
        ann->setDisplayName(QStringLiteral("Ann"));
        picked.appendContact(ann.data());
        // Every picked contact has to take part, not just one of them: the conversation of Bob and
        // Cy holds Bob but lacks Ann, and goes.
        QCOMPARE(filter.rowCount(), 1);
        QCOMPARE(filter.index(0, 0).data(GroupMessagingModel::JidsRole).toStringList(), (QStringList { Ann, Bob }));
    }

    // A row hands the page an entry: the participants of a conversation, the address and name of
    // a room. The rooms follow the conversations, found by their names and left out once contacts
    // are picked.
    void roomsJoinTheConversationsAsEntries()
    {
        Zelcor::Databases::Comms store;
        store.getContextId(QStringList { Ann, Bob, Own }, ChatType::GroupChat);
        GroupMessagingModel conversations(&store, nullptr, nullptr, Own);
        Zelcor::Models::ChatRoomsModel rooms(nullptr);
        Zelcor::Models::GroupChatRoomsModel roomChats(&rooms);
        QAbstractItemModelTester tester(&roomChats, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QConcatenateTablesProxyModel joined;
        // The order in which the sources are added is the order of the rows: the conversation is
        // row 0, the rooms follow as rows 1 and 2.
        joined.addSourceModel(&conversations);
        joined.addSourceModel(&roomChats);
        Zelcor::Contacts::Contacts contacts;
        Zelcor::Models::ContactSelectionModel picked(&contacts);
        GroupMessagingsFilter filter(&picked, &joined);

        const QString team = QStringLiteral("team@conference.example.test");
        const QString unnamed = QStringLiteral("x@conference.example.test");
        // The rooms are set after the proxies are connected, so the new rows have to travel
        // through the joined model to the filter. The second room has no name, for the fallback to
        // its address checked below.
        rooms.update({ { team, QStringLiteral("Team room") }, { unnamed, QString() } });
        QCOMPARE(filter.rowCount(), 3);
        // Looks the row up afresh at each call and hands back its entry as a plain QObject, whose
        // properties are then read by name.
        const auto entry = [&filter](int row) {
            return filter.index(row, 0).data(Zelcor::Models::Roles::Contact).value<QObject*>();
        };
        QCOMPARE(entry(0)->property("participantJids").toStringList(), (QStringList { Ann, Bob }));
        // An empty room address is what tells a conversation's entry from a room's.
        QCOMPARE(entry(0)->property("roomJid").toString(), QString());
        QCOMPARE(entry(1)->property("roomJid").toString(), team);
        QCOMPARE(entry(1)->property("participantNames").toStringList(), QStringList { QStringLiteral("Team room") });
        QCOMPARE(entry(2)->property("participantNames").toStringList(), QStringList { unnamed });
        // A room row has the same item type as a conversation, so a list shows both alike and the
        // difference lies in the entry.
        QCOMPARE(filter.index(1, 0).data(Zelcor::Models::Roles::ItemType).toInt(),
            Zelcor::Models::ItemTypes::GroupMessaging);
        // The page reads the entry by its role name, whatever joins the rows.
        QCOMPARE(filter.roleNames().value(Zelcor::Models::Roles::Contact), QByteArray("contact"));

        // The text is compared with the room's name without regard to case; the unnamed room and
        // the conversation hold no "team" and drop out.
        filter.setFilterRegExp(QRegExp(QStringLiteral("TEAM"), Qt::CaseInsensitive, QRegExp::FixedString));
        QCOMPARE(filter.rowCount(), 1);
        QCOMPARE(filter.index(0, 0).data().toString(), QStringLiteral("Team room"));
        filter.setFilterRegExp(QRegExp());

        Zelcor::Contacts::ContactPtr ann = contacts.createContact(-1);
        ann->setJid(Ann);
        // This contact has an address and no display name, so the conversation is found by the
        // address.
        picked.appendContact(ann.data());
        QCOMPARE(filter.rowCount(), 1);
        QCOMPARE(filter.index(0, 0).data(GroupMessagingModel::JidsRole).toStringList(), (QStringList { Ann, Bob }));

        // A room the service no longer lists goes.
        picked.clear();
        rooms.update({ { unnamed, QString() } });
        // The update replaces the whole room list, which leaves one room beside the conversation.
        // The picked contact had to be cleared first, or the remaining room would stay hidden and
        // the count would be 1.
        QCOMPARE(filter.rowCount(), 2);
    }
};

QTEST_MAIN(TestGroupMessagings)
#include "tst_group_messagings.moc"
