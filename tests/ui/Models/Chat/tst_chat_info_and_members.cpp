// The lines the program writes into a chat (always escaped, links only for the web) and the
// checkable list of a room's members.

#include "chat_rows.h"
#include "session_fixture.h"

#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/room_members_model.h"
#include "Utils/string_helper.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using Models::Chat::ChatInfoModel;
using Models::Chat::RoomMembersModel;
using Participant = Zelcor::Data::CommsSessionParticipant;
using namespace ChatRows;

namespace {
// A broken model contract is reported as an ordinary failure of the running test; the Fatal mode
// would end the whole program instead.
const auto QtTestFailures = QAbstractItemModelTester::FailureReportingMode::QtTest;

// Reads column 0 from the top with the default display role. An empty model gives an empty list,
// which is how the cases below show that an event wrote nothing.
QStringList lines(const ChatInfoModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}
} // namespace

// The slots share one signed-in session, started once before the first test, while each test
// builds its own model on the stack, so no rows carry over between tests. A slot whose name ends
// in _data fills the table for the test of the same name, which then runs once per row.
class TestChatInfoAndMembers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // The roster may arrive after the start has returned, so this keeps the event loop running
        // while it waits. The tests below dereference Alice's contact without a null check, and a
        // failure here stops them from running at all.
        QTRY_VERIFY(contacts()->isRosterReceived());
    }

    void cleanupTestCase() { m_Fixture.stop(); }

    // The values of a row must follow the order and the types of the columns, because the test
    // fetches them by column name as QString.
    void toBoldHtmlEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("plain") << "Bob"
                               << "<b>Bob</b>";
        QTest::newRow("script") << "<script>alert(1)</script>"
                                << "<b>&lt;script&gt;alert(1)&lt;/script&gt;</b>";
        // Double quotes must become &quot; as well as the angle brackets becoming entities;
        // otherwise a name placed inside an attribute could end that attribute early.
        QTest::newRow("image") << "<img src=\"http://x/y.png\">"
                               << "<b>&lt;img src=&quot;http://x/y.png&quot;&gt;</b>";
        QTest::newRow("ampersand") << "A & B"
                                   << "<b>A &amp; B</b>";
        // U+202E is not a markup character, so it is expected to come through unchanged between
        // the tags.
        QTest::newRow("right-to-left mark")
            << QString::fromUtf8("\u202Eevil") << QString::fromUtf8("<b>\u202Eevil</b>");
    }

    void toBoldHtmlEscapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(Models::Chat::toBoldHtml(text), html);
    }

    // Each slot's line: "<b>name</b> what happened. <time>", or nothing.
    void linesOfEvents()
    {
        // The line's time of day (a minute may turn while the cases run).
        const QTime now = QTime::currentTime();
        // Either minute is accepted. If the test starts at 10:59:58 and a line is written at
        // 11:00:01, the line shows 11:00, which matches the second entry. Past 23:59 addSecs wraps
        // round to 00:00.
        const QStringList times = { Utils::StringHelper::localizedTimeFormat(now),
            Utils::StringHelper::localizedTimeFormat(now.addSecs(60)) };
        // The expected lines put this name between the bold tags as it is, so the roster's name
        // for Alice must hold no characters that need escaping.
        const QString alice = contacts()->getContactByJid(Alice)->displayName();
        // One event and the lines it must write, in order. An empty expected list means that the
        // event must add no row, and the name is what a failed check prints.
        struct Case
        {
            const char* name;
            std::function<void(ChatInfoModel&)> event;
            QStringList expected; // without the time at the end, where there is one
        };
        // The cases do not depend on each other, as each gets a new model. The lambdas need no
        // captures because Alice and Stranger live at namespace scope.
        const QList<Case> cases = {
            { "initial list, escaped as a whole, not bold",
                [](ChatInfoModel& m) {
                    // With true, the names are joined into one line and then escaped, without
                    // bold: "A & B" and "C" give "A &amp; B, C".
                    m.onChatParticipantsAdded({ "A & B", "C" }, true);
                },
                { "In chat: A &amp; B, C" } },
            { "joined",
                [](ChatInfoModel& m) {
                    // With false, one line in bold is expected and it names the first entry; Carl
                    // gets no line.
                    m.onChatParticipantsAdded({ "<i>Bob</i>", "Carl" }, false);
                },
                { "<b>&lt;i&gt;Bob&lt;/i&gt;</b> joined chat. " } },
            { "joined without a name", [](ChatInfoModel& m) { m.onChatParticipantsAdded({}, false); }, {} },
            { "declined whatever the reason",
                [](ChatInfoModel& m) { m.onChatParticipantRemoved("Bob", Participant::Outcast, Participant::Kicked); },
                { "<b>Bob</b> requested to join your room, and was declined. " } },
            { "guest left",
                [](ChatInfoModel& m) {
                    // The wording follows both the role and the reason: a guest who leaves "left
                    // the room", a guest who is kicked "was dismissed", and a member who leaves
                    // "left chat".
                    m.onChatParticipantRemoved("Bob", Participant::RoomGuest, Participant::LeftByThemselves);
                },
                { "<b>Bob</b> left the room. " } },
            { "guest dismissed",
                [](ChatInfoModel& m) {
                    m.onChatParticipantRemoved("Bob", Participant::RoomGuest, Participant::Kicked);
                },
                { "<b>Bob</b> was dismissed. " } },
            { "member left",
                [](ChatInfoModel& m) {
                    m.onChatParticipantRemoved("Bob", Participant::Member, Participant::LeftByThemselves);
                },
                { "<b>Bob</b> left chat. " } },
            { "guest asks", [](ChatInfoModel& m) { m.onGuestParticipantPending("Gus"); },
                { "<b>Gus</b> is requesting to join your room. " } },
            { "guest in", [](ChatInfoModel& m) { m.onGuestParticipantAccepted("Gus"); },
                { "<b>Gus</b> joined your room. " } },
            { "sharer from nobody", [](ChatInfoModel& m) { m.onCurrentSharerChanged("", Alice + "/desk"); },
                { "<b>" + alice + "</b> started sharing. " } },
            { "sharer to nobody, unknown address shown as given",
                [](ChatInfoModel& m) { m.onCurrentSharerChanged(Stranger, ""); },
                { "<b>" + Stranger + "</b> stopped sharing. " } },
            { "sharer changes", [](ChatInfoModel& m) { m.onCurrentSharerChanged(Stranger, Alice); },
                { "<b>" + Stranger + "</b> stopped sharing. ", "<b>" + alice + "</b> started sharing. " } },
            { "same sharer", [](ChatInfoModel& m) { m.onCurrentSharerChanged(Alice, Alice); }, {} },
            { "room closed without a share", [](ChatInfoModel& m) { m.onRoomClosed(); }, {} },
            { "external share, web link",
                [](ChatInfoModel& m) { m.onExternalShareStarted(Alice, "https://meet.test/j?a=1&b=\"2\""); },
                { "<b>" + alice + "</b> started sharing. " } },
            { "external share, no address", [](ChatInfoModel& m) { m.onExternalShareStarted(Alice, ""); }, {} },
            { "hint", [](ChatInfoModel& m) { m.onShowAddUsersInfo(); },
                { "Drag and drop contacts from the contact list to add them as participants to this chat." } },
        };
        for (const Case& c : cases) {
            ChatInfoModel model(nullptr, contacts());
            // Declared after the model so that it is destroyed first. It has to be attached before
            // the event, or it would miss the insertions it is there to check.
            QAbstractItemModelTester tester(&model, QtTestFailures);
            c.event(model);
            const QStringList texts = lines(model);
            // A mismatch returns from the test here, so the indexing below stays within both
            // lists.
            QCOMPARE(texts.size(), c.expected.size());
            for (int i = 0; i < texts.size(); ++i) {
                QVERIFY2(texts.at(i).startsWith(c.expected.at(i)), c.name);
                const QString rest = texts.at(i).mid(c.expected.at(i).size());
                // The trailing ". " marks a line that goes on with a time. The hint ends in
                // "chat." without a space and the initial list has no full stop, so for these
                // nothing may follow the expected text.
                const bool timed = c.expected.at(i).endsWith(QLatin1String(". "));
                // Only the start of the rest is compared, because a share with a web link has the
                // join address after the time.
                QVERIFY2(timed ? rest.startsWith(times.at(0)) || rest.startsWith(times.at(1)) : rest.isEmpty(), c.name);
            }
        }
    }

    // A join address from a peer is a link only for the web, and never breaks out of the anchor.
    void joinAddressesAreSafe_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        // The address appears twice, as the target and as the visible text, and is escaped in
        // both. The quotes around 2 would otherwise close the href attribute.
        QTest::newRow("web") << "https://meet.test/j?a=1&b=\"2\""
                             << "<a href=\"https://meet.test/j?a=1&amp;b=&quot;2&quot;\">"
                                "https://meet.test/j?a=1&amp;b=&quot;2&quot;</a>";
        // There is nothing to escape here, so what is checked is that no anchor is put around an
        // address with this scheme.
        QTest::newRow("script scheme") << "javascript:alert(1)"
                                       << "javascript:alert(1)";
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "file:///etc/passwd";
        QTest::newRow("markup") << "<img src=x onerror=alert(1)>"
                                << "&lt;img src=x onerror=alert(1)&gt;";
    }

    void joinAddressesAreSafe()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        ChatInfoModel model(nullptr, {});
        model.onExternalShareStarted(Stranger, url);
        // The space before the address matters: an address wrapped in an anchor would end in </a>
        // and fail. If no line was written, value(0) gives an empty string, which fails the check
        // instead of reading past the list.
        QVERIFY(lines(model).value(0).endsWith(QLatin1Char(' ') + shown));
    }

    void rowsKeepTheirTimesAndClearAtOnce()
    {
        ChatInfoModel model(nullptr, {});
        QAbstractItemModelTester tester(&model, QtTestFailures);
        const QDateTime local(QDate(2026, 1, 2), QTime(3, 4));
        model.addInfoMessage(QStringLiteral("x"), local, local.toUTC(), true);
        QCOMPARE(model.index(0, 0).data(ChatInfoModel::TextRole).toString(), QStringLiteral("x"));
        QCOMPARE(model.index(0, 0).data(ChatInfoModel::LocalTimeRole).toDateTime(), local);
        QCOMPARE(model.index(0, 0).data(ChatInfoModel::UtcTimeRole).toDateTime(), local.toUTC());
        QCOMPARE(model.index(0, 0).data(ChatInfoModel::ShowReadMoreLinkRole).toBool(), true);
        // A role the model does not serve must give an invalid variant.
        QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
        QCOMPARE(model.roleNames().value(ChatInfoModel::ShowReadMoreLinkRole), QByteArray("showReadMoreLink"));
        QSignalSpy reset(&model, &ChatInfoModel::modelReset);
        model.clear();
        // Clearing is announced as one reset, so views drop all their rows in a single step.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
    }

    // Names from the contacts, else the address; ticked rows are reported and removed one by one.
    void roomMembers()
    {
        RoomMembersModel model(contacts());
        QAbstractItemModelTester tester(&model, QtTestFailures);
        const QString third = QStringLiteral("third@elsewhere.test");
        model.addMembers({ Alice, Stranger, third });
        QCOMPARE(model.index(0, 0).data().toString(), contacts()->getContactByJid(Alice)->displayName());
        QCOMPARE(model.index(1, 0).data().toString(), Stranger);
        QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // 49 is selectable (1) plus user checkable (16) plus enabled (32). The editable flag (2)
        // is absent, so views offer the tick box but no renaming.
        QCOMPARE(int(model.flags(model.index(1, 0))), 49);
        QCOMPARE(int(model.flags(QModelIndex())), 0);

        QSignalSpy changed(&model, &RoomMembersModel::dataChanged);
        QVERIFY(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
        // A partial tick is accepted and announced like the others, but it does not count as
        // checked: this row is missing from checkedMembers and survives the removal below.
        QVERIFY(model.setData(model.index(1, 0), Qt::PartiallyChecked, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(changed.count(), 3);
        // Only the check state can be changed. A new name is refused, and so is a tick on row 3,
        // which is past the last row; neither may emit a change.
        QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("renamed"), Qt::DisplayRole));
        QVERIFY(!model.setData(model.index(3, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(model.index(1, 0).data().toString(), Stranger);
        QCOMPARE(model.checkedMembers(), (QStringList { Alice, third }));

        QSignalSpy removed(&model, &RoomMembersModel::rowsRemoved);
        model.removeCheckedMembers();
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        // Rows 0 and 2 are ticked. Once row 0 is gone the third member has moved from row 2 to row
        // 1, so the second removal is announced at 1, as a view must be told at each step.
        QCOMPARE(removed.at(1).at(1).toInt(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), Stranger);
        QVERIFY(model.checkedMembers().isEmpty());
    }

private:
    // Asks the session each time, so it can be used only between initTestCase and cleanupTestCase.
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts() const
    {
        return m_Fixture.session()->contactsManager();
    }

    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
};

// Supplies main with an application object and runs the slots. The moc file has to be included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestChatInfoAndMembers)
#include "tst_chat_info_and_members.moc"
