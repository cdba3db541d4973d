/*
 * Builds the simulated server in-process, from small fixture data or the built-in data, and checks
 * the results, error codes and signals that its parts give to accounts, lookups, contacts, rooms
 * and call services. Each test function makes its own Server, so changes made in one do not reach
 * the next. Tests of kept state give the Server a temporary folder, change something, let the
 * write happen through the event loop or by destroying the Server, then start a second Server on
 * the same data and folder to see what was kept. Table-driven tests take their rows from the _data
 * slot of the same name.
 */
#include "service_fixture.h"
#include "settle.h"
#include "stderr_capture.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <QTemporaryDir>

using TestSupport::StderrCapture;

using namespace Zelcor::Simulation;

// Lets the enum travel in a QVariant, which the "error" column of authenticate_data and its QFETCH
// rely on. The macro has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(Zelcor::Simulation::SignInError)

namespace {

// A room to create: only its name is given.
Zelcor::Simulation::Room namedRoom(const QString& name)
{
    // The other fields keep their defaults. createRoom works out the id from the name and takes
    // the owner from the account that asks, as rooms() checks.
    Zelcor::Simulation::Room room;
    room.name = name;
    return room;
}

const QString ann = QStringLiteral("ann");
// ann may change the first room but not the second: rooms() expects 403 for her changes to
// bobRoom, so the two must keep different owners in the fixture data.
const QString annRoom = QStringLiteral("ann-room@conference.test.local");
const QString bobRoom = QStringLiteral("bob-room@conference.test.local");

// A file that cannot be opened and an empty file both give an empty array, so a caller has to
// check for content or compare with bytes that are not empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSimulationServer : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this once before the first test. badStateIsSetAside counts log records through
    // StderrCapture, so the log has to reach stderr by then.
    void initTestCase() { StderrCapture::mirrorLogToStderr(); }

    // Each row gives a user, a password and the one error expected. The rows differ from the right
    // pair in a single respect, such as "wrong password", which changes only the case of two
    // letters and so shows that the comparison is case-sensitive.
    void authenticate_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<SignInError>("error");
        QTest::newRow("right") << "ann"
                               << "Ann-Pass-4711" << SignInError::None;
        QTest::newRow("wrong password") << "ann"
                                        << "ann-pass-4711" << SignInError::Authentication;
        QTest::newRow("empty password") << "ann"
                                        << "" << SignInError::Authentication;
        QTest::newRow("unknown user") << "zed"
                                      << "Ann-Pass-4711" << SignInError::Authentication;
        QTest::newRow("another account's password") << "ann"
                                                    << "Bob-Pass-0815" << SignInError::Authentication;
        // The data gives bob an error of his own. It shows only once his password is right: the
        // row after this one, with a wrong password, still expects Authentication.
        QTest::newRow("scripted error") << "bob"
                                        << "Bob-Pass-0815" << SignInError::DeviceNotRegistered;
        QTest::newRow("scripted error, wrong password") << "bob"
                                                        << "x" << SignInError::Authentication;
    }

    // Runs one row of the table against a fresh Server, so a failed attempt in one row cannot
    // influence another.
    void authenticate()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(SignInError, error);
        Server server(Fixture::minimalServiceData(), QString());
        const SignInResult result = server.accounts().authenticate(user, password);
        QCOMPARE(result.error, error);
        // A failed sign-in gives no display name, whatever the reason for it; even the scripted
        // error, reached with the right password, does not reveal bob's name.
        QCOMPARE(result.displayName, result.succeeded() ? QStringLiteral("Ann Example") : QString());
        // Account data handed out by account() carries no password, after a successful sign-in as
        // well as a failed one. For the unknown user the check holds on an account without data.
        QVERIFY(server.accounts().account(user).password.isEmpty());
    }

    // An error armed with failNextSignIn wins over a correct password and is used up by the
    // attempt that reports it: the same call made twice gives Connect, then None.
    void failNextSignInHoldsForOneAttempt()
    {
        Server server(Fixture::minimalServiceData(), QString());
        server.accounts().failNextSignIn(SignInError::Connect);
        QCOMPARE(server.accounts().authenticate(ann, QStringLiteral("Ann-Pass-4711")).error, SignInError::Connect);
        QCOMPARE(server.accounts().authenticate(ann, QStringLiteral("Ann-Pass-4711")).error, SignInError::None);
    }

    // A change needs the present password and a new one that is not empty. The two refused
    // attempts must leave the old password in force, because the third one has to succeed with it.
    void passwordChange()
    {
        Server server(Fixture::minimalServiceData(), QString());
        QVERIFY(!server.accounts().changePassword(ann, QStringLiteral("wrong"), QStringLiteral("New-Pass-1")).accepted);
        QVERIFY(!server.accounts().changePassword(ann, QStringLiteral("Ann-Pass-4711"), QString()).accepted);
        QVERIFY(server.accounts()
                    .changePassword(ann, QStringLiteral("Ann-Pass-4711"), QStringLiteral("New-Pass-1"))
                    .accepted);
        // The new password replaces the old one at once and within the same Server;
        // stateSurvivesARestartWithoutPasswords shows that a restart brings the old one back.
        QCOMPARE(
            server.accounts().authenticate(ann, QStringLiteral("Ann-Pass-4711")).error, SignInError::Authentication);
        QCOMPARE(server.accounts().authenticate(ann, QStringLiteral("New-Pass-1")).error, SignInError::None);
    }

    // Whatever form of address goes in, a known user comes out with the same four values: ann's id
    // and her chat address in capitals both lead to the same party.
    void resolveParty_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("directoryId");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("jid");
        QTest::addColumn<QString>("callAddress");
        QTest::newRow("directory id") << "ann"
                                      << "ann"
                                      << "Ann Example"
                                      << "ann@test.local"
                                      << "+100";
        QTest::newRow("chat address, any case") << "ANN@test.local"
                                                << "ann"
                                                << "Ann Example"
                                                << "ann@test.local"
                                                << "+100";
        // A user without a chat address still resolves; the jid is then empty while the call
        // address is there, so a caller cannot take the one from the other.
        QTest::newRow("number") << "+200"
                                << "bob"
                                << "Bob Example" << QString() << "+200";
        // An address that belongs to nobody is kept as the call address, so it can still be
        // dialled, while the fields that describe a directory user stay empty.
        QTest::newRow("outside the directory")
            << "sip:guest@elsewhere.example" << QString() << QString() << QString() << "sip:guest@elsewhere.example";
        QTest::newRow("nothing") << QString() << QString() << QString() << QString() << QString();
    }

    void resolveParty()
    {
        QFETCH(QString, address);
        Server server(Fixture::minimalServiceData(), QString());
        const Party party = server.resolveParty(address);
        // QTEST compares with the named column of the current row, so the expected values need no
        // QFETCH of their own; a wrong column name would only show at run time.
        QTEST(party.directoryId, "directoryId");
        QTEST(party.displayName, "displayName");
        QTEST(party.jid, "jid");
        QTEST(party.callAddress, "callAddress");
    }

    // A lookup by address takes the first user holding it: a SIP address with or without its
    // scheme and in any case, a number with or without its "+", and a number two users share goes
    // to the first of them.
    void directoryLookUpByAddress()
    {
        // The indexes rely on the order of the fixture's directory: ann first, then bob at 1 and
        // cy at 2. Giving cy the number +100, which ann already has, makes the shared number;
        // reordering the fixture would change who is expected.
        Zelcor::Simulation::ServiceData data = Fixture::minimalServiceData();
        data.directory[1].sipUri = QStringLiteral("sip:Bob.Sip@Test.local");
        data.directory[2].mobilePhone = QStringLiteral("+100");
        Server server(data, QString());
        QCOMPARE(server.directory().find(QStringLiteral("sip:bob.sip@test.local")).id, QStringLiteral("bob"));
        QCOMPARE(server.directory().find(QStringLiteral("BOB.SIP@test.local")).id, QStringLiteral("bob"));
        QCOMPARE(server.directory().find(QStringLiteral("+100")).id, QStringLiteral("ann"));
        QCOMPARE(server.directory().find(QStringLiteral("300")).id, QStringLiteral("cy"));
        // A bare scheme leaves nothing to compare once it is taken off. It has to find no one,
        // rather than a user whose SIP address is unset.
        QVERIFY(server.directory().find(QStringLiteral("sip:")).id.isEmpty());
        // A number dialled without its "+" is the same number.
        QCOMPARE(server.directory().find(QStringLiteral("100")).id, QStringLiteral("ann"));
        // Leaving out the "+" does not loosen the match: a number that no user holds still finds
        // no one.
        QVERIFY(server.directory().find(QStringLiteral("555")).id.isEmpty());
    }

    // A search finds a user by a part of any searched field, in any case, but never by text that
    // runs from one field into the next.
    void directorySearchLooksInEachField_data()
    {
        // The texts are cut from the fields of the user that directorySearchLooksInEachField adds,
        // so the two functions have to be changed together.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        // The capital letter is not ASCII, so this row and the next need case folding that covers
        // letters such as Ë and Ä.
        QTest::newRow("first name, within the whole name") << "zoË" << true;
        QTest::newRow("last name in other case") << "ÄRNSTRÖM" << true;
        QTest::newRow("id") << "zed" << true;
        QTest::newRow("chat address") << "zed@test" << true;
        QTest::newRow("SIP address") << "sip:zed.voice" << true;
        QTest::newRow("work number") << "+4940111" << true;
        // The digits lie inside +4917222, after the "+49", so a match need not begin at the start
        // of a field.
        QTest::newRow("mobile number") << "17222" << true;
        QTest::newRow("extension") << "7333" << true;
        QTest::newRow("e-mail") << "mail@other" << true;
        // The last name ends in "ström" and the work number begins with "+49". Fields joined
        // without a separator would contain this text and give a false match.
        QTest::newRow("across two fields") << "ström+49" << false;
        // This is the display name followed by a space and the first name, so a space is no
        // sufficient separator between joined fields.
        QTest::newRow("across the whole name") << "Zoë Ärnström Zoë" << false;
        // Runs from the id "zed" into "Quill", the start of the display name of the user added
        // after him, to catch a search over text that joins several users.
        QTest::newRow("across two users") << "zedquill" << false;
        // The word is in the street, which the search leaves out on purpose of this rule; a new
        // searched field belongs in this table as well.
        QTest::newRow("a field not searched") << "Harbour" << false;
    }

    void directorySearchLooksInEachField()
    {
        QFETCH(QString, text);
        Zelcor::Simulation::ServiceData data = Fixture::minimalServiceData();
        Zelcor::Simulation::DirectoryUser zed;
        zed.id = QStringLiteral("zed");
        zed.displayName = QStringLiteral("Zoë Ärnström");
        zed.firstName = QStringLiteral("Zoë");
        zed.lastName = QStringLiteral("Ärnström");
        zed.jid = QStringLiteral("zed@test.local");
        zed.sipUri = QStringLiteral("sip:zed.voice@test.local");
        zed.workPhone = QStringLiteral("+4940111");
        zed.mobilePhone = QStringLiteral("+4917222");
        zed.extension = QStringLiteral("7333");
        zed.email = QStringLiteral("zoe.mail@other.example");
        zed.street = QStringLiteral("Harbour Lane 1");
        // Order matters here: the user added next has to follow directly, so that the row "across
        // two users" has a neighbour to run into.
        data.directory.append(zed);
        Zelcor::Simulation::DirectoryUser next;
        next.id = QStringLiteral("amy");
        next.displayName = QStringLiteral("Quill Zyx");
        data.directory.append(next);
        Server server(data, QString());
        QStringList ids;
        // Only whether "zed" is among the hits counts. Other users may match the same text without
        // failing the row.
        for (const Zelcor::Simulation::DirectoryUser& user : server.directory().search(text))
            ids << user.id;
        QTEST(ids.contains(QStringLiteral("zed")), "found");
    }

    void directory()
    {
        Server server(Fixture::minimalServiceData(), QString());
        // The three fixture users all match "example". The second argument on the next line caps
        // the result, so the same three matches come back as two.
        QCOMPARE(server.directory().search(QStringLiteral("example")).size(), 3);
        QCOMPARE(server.directory().search(QStringLiteral("EXAMPLE"), 2).size(), 2);
        // Text made of blanks only finds nobody, rather than matching everyone whose name contains
        // a space.
        QCOMPARE(server.directory().search(QStringLiteral("  ")).size(), 0);
        QCOMPARE(server.directory().search(QStringLiteral("300")).first().id, QStringLiteral("cy"));
        QCOMPARE(server.directory().find(QStringLiteral("+200")).id, QStringLiteral("bob"));
        QCOMPARE(server.directory().find(QStringLiteral("ANN@test.local")).id, QStringLiteral("ann"));
        QVERIFY(server.directory().find(QStringLiteral("+555")).id.isEmpty());
        QVERIFY(server.behaviour().isEchoContact(QStringLiteral("300")));
        QCOMPARE(server.behaviour().echoReply(QStringLiteral("hi")), QStringLiteral("Echo: hi"));

        // Of the four setPresence calls below only the first emits. The second repeats the values
        // and is accepted silently; the third names an unknown user and the fourth a state that is
        // refused, both with false. That makes one signal in total.
        QSignalSpy presence(&server.directory(), &Directory::presenceChanged);
        QCOMPARE(server.directory().presence(QStringLiteral("bob")).state, 2);
        QVERIFY(server.directory().setPresence(QStringLiteral("bob"), 12, QStringLiteral("Back")));
        QVERIFY(
            server.directory().setPresence(QStringLiteral("bob"), 12, QStringLiteral("Back"))); // unchanged: no signal
        QVERIFY(!server.directory().setPresence(QStringLiteral("nobody"), 12, QString()));
        QVERIFY(!server.directory().setPresence(QStringLiteral("bob"), 31, QString()));
        QCOMPARE(presence.count(), 1);
        QCOMPARE(server.directory().presence(QStringLiteral("bob")).statusText, QStringLiteral("Back"));
    }

    void contactsAndGroups()
    {
        Server server(Fixture::minimalServiceData(), QString());
        QSignalSpy added(&server.contacts(), &ContactBook::contactAdded);
        QSignalSpy changed(&server.contacts(), &ContactBook::contactChanged);
        QSignalSpy groupRemoved(&server.contacts(), &ContactBook::groupRemoved);

        // Only the directory id is set. The display name checked below is filled in from the
        // directory entry, so a contact made this way needs no name of its own.
        Contact contact;
        contact.directoryId = QStringLiteral("cy");
        const int id = server.contacts().addContact(ann, contact);
        // The fixture gives ann contacts 1 and 2, so the next id is 3. As 0 stands for failure in
        // the calls below, it can never be a valid id.
        QCOMPARE(id, 3);
        QCOMPARE(server.contacts().contact(ann, id).displayName, QStringLiteral("Cy Example"));
        QCOMPARE(added.count(), 1);
        QString error;
        QCOMPARE(server.contacts().addContact(ann, contact, &error), 0); // already a contact
        QCOMPARE(error, QStringLiteral("already a contact"));
        // A contact with neither a directory id nor a name has nothing to be shown by and is
        // refused.
        QCOMPARE(server.contacts().addContact(ann, Contact()), 0); // no name
        // The contact itself would do; it is the account that does not exist.
        QCOMPARE(server.contacts().addContact(QStringLiteral("zed"), contact), 0);

        QCOMPARE(server.contacts().addGroup(ann, QStringLiteral("Friends")), 0); // name taken
        // Blanks around the name are cut off before it is stored, as the next check shows.
        const int group = server.contacts().addGroup(ann, QStringLiteral(" Work "));
        QCOMPARE(server.contacts().groups(ann).last().name, QStringLiteral("Work"));
        QVERIFY(server.contacts().addContactToGroup(ann, id, group));
        // Renaming keeps the same rule as adding: a name that another group of the account has is
        // refused, and the group keeps its id and can be renamed again.
        QVERIFY(!server.contacts().renameGroup(ann, group, QStringLiteral("Friends")));
        QVERIFY(server.contacts().renameGroup(ann, group, QStringLiteral("Office")));

        // Removing a group takes it off its contacts.
        changed.clear();
        QVERIFY(server.contacts().removeGroup(ann, 1));
        QCOMPARE(groupRemoved.count(), 1);
        QVERIFY(server.contacts().contact(ann, 1).groupIds.isEmpty());
        // One signal only, for contact 1, which was in the removed group. The contact added above
        // belongs to the other group and is not reported. The contact id is the second argument of
        // the signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(1).toInt(), 1);

        QVERIFY(server.contacts().removeContact(ann, id));
        QVERIFY(!server.contacts().removeContact(ann, id));
        // Looking up a contact that is gone gives a default Contact, recognisable by id 0, and not
        // an error.
        QCOMPARE(server.contacts().contact(ann, id).id, 0);
    }

    void rooms()
    {
        Server server(Fixture::minimalServiceData(), QString());
        // Only the owner changes a room.
        QCOMPARE(server.rooms().deleteRoom(ann, bobRoom).code, 403);
        QCOMPARE(server.rooms().addRoomMembers(ann, bobRoom, { QStringLiteral("cy") }).code, 403);
        // A room that does not exist is told apart from one that belongs to someone else: 404
        // here, 403 above.
        QCOMPARE(server.rooms().deleteRoom(ann, QStringLiteral("none@conference.test.local")).code, 404);
        QVERIFY(server.rooms().addRoomMembers(ann, annRoom, { QStringLiteral("cy") }).accepted);
        QVERIFY(!server.rooms().addRoomMembers(ann, annRoom, { QStringLiteral("nobody") }).accepted);
        // The refused call left nothing behind, so the list holds just the member from the
        // accepted one. ann herself is not listed in her own room.
        QCOMPARE(server.rooms().room(ann, annRoom).memberIds, QStringList { QStringLiteral("cy") });

        QSignalSpy added(&server.rooms(), &Rooms::roomAdded);
        const QString id = server.rooms().createRoom(
            ann, namedRoom(QStringLiteral("Quiet Corner!")), QStringLiteral("Room-Secret-77"));
        // The address comes from the name: lower case, the space turned into a hyphen and the
        // exclamation mark dropped, so "Quiet Corner!" becomes "quiet-corner" before the
        // conference domain.
        QCOMPARE(id, QStringLiteral("quiet-corner@conference.test.local"));
        QCOMPARE(added.count(), 1);
        // Names that differ only in case or punctuation lead to the same address, so the second
        // room is refused; an empty id is how createRoom reports that.
        QVERIFY(server.rooms().createRoom(ann, namedRoom(QStringLiteral("Quiet corner"))).isEmpty()); // same address
        QCOMPARE(server.rooms().room(ann, id).ownerId, QStringLiteral("ann"));
        QVERIFY(server.rooms().checkRoomPassword(ann, id, QStringLiteral("Room-Secret-77")));
        QVERIFY(!server.rooms().checkRoomPassword(ann, id, QStringLiteral("room-secret-77")));
        QVERIFY(server.rooms().checkRoomPassword(ann, annRoom, QString())); // not protected
        QVERIFY(server.rooms().deleteRoom(ann, id).accepted);
        QVERIFY(server.rooms().room(ann, id).id.isEmpty());
    }

    // Who must ask to join a personal room is changed by its owner or a moderator of the room
    // only; anyone else, and an account without a personal room, is refused and nothing changes.
    void personalRoomAccess_data()
    {
        // bobsAnswer is the expected result code, where 0 means accepted. personalRoomAccess
        // derives the expected flag and the signal count from it too.
        QTest::addColumn<bool>("bobHasTheRoom");
        QTest::addColumn<bool>("bobModerates");
        QTest::addColumn<int>("bobsAnswer");
        QTest::newRow("no personal room") << false << false << 404;
        QTest::newRow("someone else's room") << true << false << 403;
        // Being a moderator is read from the room's entry in bob's own list of rooms, which is why
        // the test writes that entry into his account data.
        QTest::newRow("a moderator of the room") << true << true << 0;
    }

    void personalRoomAccess()
    {
        QFETCH(bool, bobHasTheRoom);
        QFETCH(bool, bobModerates);
        QFETCH(int, bobsAnswer);
        const QString bob = QStringLiteral("bob");
        const QString annMe = QStringLiteral("ann-me@conference.test.local");
        // QJsonObject hands out copies of nested objects. Each one changed here has to be inserted
        // back into its parent, the account into accounts and accounts into data, or the edit is
        // lost.
        QJsonObject data = Fixture::minimalData();
        QJsonObject accounts = data.value("accountData").toObject();
        QJsonObject annData = accounts.value(ann).toObject();
        annData.insert("myRoom", QJsonObject { { "roomId", annMe } });
        accounts.insert(ann, annData);
        // Starts empty and replaces bob's whole entry further down, so that nothing of his in the
        // fixture can affect the answer.
        QJsonObject bobData;
        if (bobHasTheRoom)
            bobData.insert("myRoom", QJsonObject { { "roomId", annMe } });
        if (bobModerates)
            bobData.insert("rooms",
                QJsonArray { QJsonObject { { "id", annMe }, { "name", "Ann's meeting room" }, { "owner", ann },
                    { "members", QJsonArray { bob } }, { "moderators", QJsonArray { bob } } } });
        accounts.insert(bob, bobData);
        data.insert("accountData", accounts);
        ServiceData parsed;
        QString error;
        // Passing the data through the parser, as a real file would be, also proves that a room
        // shared in this way between two accounts is accepted.
        QVERIFY2(DataLoader::parse(Fixture::toJson(data), &parsed, &error), qPrintable(error));
        Server server(parsed, QString());
        QSignalSpy changed(&server.callServices(), &CallServices::myRoomAccessChanged);

        // The two flags are "everyone asks" and "guests ask", in that order. ann owns the room, so
        // her change sets the first and gives the first signal.
        QVERIFY(server.callServices().changeMyRoomAccess(ann, true, false).accepted);
        QVERIFY(server.callServices().myRoom(ann).everyoneRequestsAccess);
        QCOMPARE(changed.count(), 1);

        const ChangeResult result = server.callServices().changeMyRoomAccess(bob, false, true);
        QCOMPARE(result.accepted, bobsAnswer == 0);
        QCOMPARE(result.code, bobsAnswer);
        // Where bob has no personal room, myRoom gives a default one with the flag off, so the
        // same check covers both kinds of refusal.
        QCOMPARE(server.callServices().myRoom(bob).guestsRequestAccess, bobsAnswer == 0);
        // ann's change counts once and bob's only if accepted: 1 + 1 = 2 for the moderator, 1 for
        // the two refused rows.
        QCOMPARE(changed.count(), bobsAnswer == 0 ? 2 : 1);
    }

    // Goes through the ways a change can be refused before one is accepted. callService hands out
    // a copy, so editing it has no effect until changeCallService takes it.
    void serviceChanges()
    {
        Server server(Fixture::minimalServiceData(), QString());
        QSignalSpy changed(&server.callServices(), &CallServices::callServiceChanged);

        // The data refuses every remote-office change.
        CallService remoteOffice = server.callServices().callService(ann, CallServiceType::RemoteOffice);
        remoteOffice.active = true;
        remoteOffice.remoteOfficeNumber = QStringLiteral("+123");
        ChangeResult result = server.callServices().changeCallService(ann, remoteOffice);
        QVERIFY(!result.accepted);
        // Code and text come from the service data and are passed on unchanged, unlike 404 and 400
        // below, which the server gives by itself.
        QCOMPARE(result.code, 110649);
        QCOMPARE(result.text, QStringLiteral("Locked"));
        QVERIFY(!server.callServices().callService(ann, CallServiceType::RemoteOffice).active);

        // A service the account lacks, and a forward without a number.
        CallService busy;
        busy.type = CallServiceType::ForwardBusy;
        QCOMPARE(server.callServices().changeCallService(ann, busy).code, 404);
        CallService always = server.callServices().callService(ann, CallServiceType::ForwardAlways);
        always.active = true;
        // Switching a forward on without a target is refused. The copy stays active, so setting
        // forwardTo below is all that it lacks.
        QCOMPARE(server.callServices().changeCallService(ann, always).code, 400);
        QCOMPARE(changed.count(), 0);

        // Refused once when told so, then accepted.
        always.forwardTo = QStringLiteral("+555");
        // The refusal is used up by the next change: the first call gets code 7 and the second,
        // with the very same service, is accepted. Only that one adds to the signal count.
        server.callServices().refuseNextChange(QStringLiteral("2"), 7, QStringLiteral("Busy server"));
        QCOMPARE(server.callServices().changeCallService(ann, always).code, 7);
        QVERIFY(server.callServices().changeCallService(ann, always).accepted);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(
            server.callServices().callService(ann, CallServiceType::ForwardAlways).forwardTo, QStringLiteral("+555"));
    }

    // Changes one thing of each kind in a first Server, reads the written file as raw bytes, then
    // checks what a second Server makes of it.
    void stateSurvivesARestartWithoutPasswords()
    {
        QTemporaryDir folder;
        QString path;
        {
            // The Server lives in this block so that its end writes the changes still waiting;
            // without it the file might not be there when it is read. The path is copied out
            // because it is needed afterwards.
            Server server(Fixture::minimalServiceData(), folder.path());
            path = server.stateFilePath();
            QVERIFY(path.startsWith(folder.path()));
            QVERIFY(!QFile::exists(path)); // nothing changed yet
            Contact contact;
            contact.displayName = QStringLiteral("Locksmith");
            contact.workPhone = QStringLiteral("+777");
            QVERIFY(server.contacts().addContact(ann, contact) > 0);
            QVERIFY(server.records().deleteVoicemail(ann, 1));
            CallService always = server.callServices().callService(ann, CallServiceType::ForwardAlways);
            always.active = true;
            always.forwardTo = QStringLiteral("+555");
            QVERIFY(server.callServices().changeCallService(ann, always).accepted);
            QVERIFY(!server.rooms()
                         .createRoom(ann, namedRoom(QStringLiteral("Vault")), QStringLiteral("Room-Secret-77"))
                         .isEmpty());
            QVERIFY(server.accounts()
                        .changePassword(ann, QStringLiteral("Ann-Pass-4711"), QStringLiteral("New-Pass-1"))
                        .accepted);
            // Presence is kept by directory id, which need not be the account name, so the id is
            // looked up here and again after the restart.
            const QString annId = server.accounts().account(ann).directoryId;
            QVERIFY(server.directory().setPresence(annId, 19, QStringLiteral("In the lab")));
        }
        const QByteArray state = readAll(path);
        // Needed for the search below to mean anything, since a file that could not be read would
        // contain no password either.
        QVERIFY(!state.isEmpty());
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
        // Covers the old and the new account password, another account's and the room's. The room
        // password still has to work after the restart, so what is stored must allow the check
        // without holding the text.
        for (const char* secret : { "Ann-Pass-4711", "Bob-Pass-0815", "New-Pass-1", "Room-Secret-77" })
            QVERIFY2(!state.contains(secret), secret);

        // The same data and the same folder lead to the same state file, which is what joins the
        // two runs.
        Server restarted(Fixture::minimalServiceData(), folder.path());
        QCOMPARE(restarted.contacts().contacts(ann).last().displayName, QStringLiteral("Locksmith"));
        // The presence the account chose is the one it signs in with again.
        const Presence kept = restarted.directory().presence(restarted.accounts().account(ann).directoryId);
        QCOMPARE(kept.state, 19);
        QCOMPARE(kept.statusText, QStringLiteral("In the lab"));
        QVERIFY(restarted.records().voicemails(ann).isEmpty());
        QCOMPARE(restarted.callServices().callService(ann, CallServiceType::ForwardAlways).forwardTo,
            QStringLiteral("+555"));
        const QString vault = QStringLiteral("vault@conference.test.local");
        QVERIFY(restarted.rooms().checkRoomPassword(ann, vault, QStringLiteral("Room-Secret-77")));
        QVERIFY(!restarted.rooms().checkRoomPassword(ann, vault, QStringLiteral("wrong")));
        // New ids go on after the kept ones.
        Contact another;
        another.displayName = QStringLiteral("Glazier");
        // The fixture has contacts 1 and 2 and the first run added 3, so the next is 4. Starting
        // again from the data file alone would give 3 a second time.
        QCOMPARE(restarted.contacts().addContact(ann, another), 4);
        // The password is the data file's again: it is never stored.
        QCOMPARE(restarted.accounts().authenticate(ann, QStringLiteral("Ann-Pass-4711")).error, SignInError::None);

        // Another data file has its own state.
        QJsonObject other = Fixture::minimalData();
        // Only the server object differs, which is enough for another state file in the same
        // folder; the two contacts found below are the fixture's, without the one added above.
        other.insert(QStringLiteral("server"), QJsonObject { { QStringLiteral("name"), QStringLiteral("Other") } });
        ServiceData otherData;
        QString error;
        QVERIFY(DataLoader::parse(Fixture::toJson(other), &otherData, &error));
        Server otherServer(otherData, folder.path());
        QVERIFY(otherServer.stateFilePath() != path);
        QCOMPARE(otherServer.contacts().contacts(ann).size(), 2);
    }

    // A state file that cannot be read whole is refused with one record and copied aside with its
    // bytes before a change writes a new one; the server starts from the data file.
    void badStateIsSetAside_data()
    {
        // "expected" is a part of the log record, made of the place in the file and mostly the
        // reason. A person has to be able to find the bad value from it.
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QString>("expected");
        QTest::newRow("value of wrong type") << QByteArray("{ \"version\": 1, \"accounts\": { \"ann\": "
                                                           "{ \"contacts\": [ { \"id\": \"x\" } ] } } }")
                                             << "accounts.ann.contacts[0].id";
        // Read as an empty account before, whose next save emptied the user's contacts.
        QTest::newRow("account not an object")
            << QByteArray("{ \"version\": 1, \"accounts\": { \"ann\": 5 } }") << "accounts.ann: expected an object";
        QTest::newRow("account the data lacks")
            << QByteArray("{ \"version\": 1, \"accounts\": { \"zed\": {} } }") << "accounts.zed: no such account";
        // Read as an account without anything before, which emptied the roster.
        QTest::newRow("account without sections")
            << QByteArray("{ \"version\": 1, \"accounts\": { \"ann\": {} } }") << "accounts.ann: no sections";
        QTest::newRow("account with unknown sections only")
            << QByteArray("{ \"version\": 1, \"accounts\": { \"ann\": { \"x\": [] } } }")
            << "accounts.ann: no sections";
        QTest::newRow("accounts not an object")
            << QByteArray("{ \"version\": 1, \"accounts\": [] }") << "accounts: expected an object";
        QTest::newRow("not JSON") << QByteArray("{ \"version\": 1, ") << "not a JSON object";
    }

    void badStateIsSetAside()
    {
        QFETCH(QByteArray, state);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        // This Server exists only to tell the path and is gone at the end of the statement. It
        // changes nothing, so it writes no file that would get in the way of the one placed next.
        const QString path = Server(Fixture::minimalServiceData(), folder.path()).stateFilePath();
        Fixture::writeFile(folder.path(), QFileInfo(path).fileName(), state);
        // The capture has to begin before the Server is made, because the state file is read, and
        // refused, in its constructor.
        StderrCapture log;
        {
            Server server(Fixture::minimalServiceData(), folder.path());
            QCOMPARE(log.records(QStringLiteral("ZelcorLogger")).size(), 1);
            const QString record = log.records(QStringLiteral("ZelcorLogger")).first();
            QVERIFY2(record.contains(path) && record.contains(expected), qPrintable(record));
            QCOMPARE(server.contacts().contacts(ann).size(), 2);
            // The change is what triggers the copy and the new file. The end of the block then
            // makes sure both are on disk before the folder is listed.
            QVERIFY(server.contacts().setFavourite(ann, 2, true));
        }
        const QStringList copies
            = QDir(folder.path()).entryList({ QFileInfo(path).fileName() + QStringLiteral(".corrupt-*") }, QDir::Files);
        QCOMPARE(copies.size(), 1);
        // Comparing the bytes, not just the name, shows that the copy was taken before the new
        // state replaced the file.
        QCOMPARE(readAll(QDir(folder.path()).filePath(copies.first())), state);

        // The change was kept in a new state file, which the next start reads without a word.
        StderrCapture restartLog;
        Server restarted(Fixture::minimalServiceData(), folder.path());
        QVERIFY(restartLog.records(QStringLiteral("ZelcorLogger")).isEmpty());
        QVERIFY(restarted.contacts().contact(ann, 2).favourite);
        QCOMPARE(restarted.contacts().contacts(ann).size(), 2);
    }

    // Changes made in one turn of the event loop cost one write of the state file.
    void changesOfOneTurnAreWrittenOnce()
    {
        // The four changes touch contacts, groups, voicemail and rooms, so they show that all of
        // these share one pending write.
        QTemporaryDir folder;
        Server server(Fixture::minimalServiceData(), folder.path());
        QSignalSpy saved(&server, &Server::stateSaved);
        QVERIFY(server.contacts().setFavourite(ann, 2, true));
        QVERIFY(server.contacts().addGroup(ann, QStringLiteral("Work")) > 0);
        QVERIFY(server.records().deleteVoicemail(ann, 1));
        QVERIFY(server.rooms().setRoomPassword(ann, annRoom, QStringLiteral("Room-Secret-77")).accepted);
        // The setters only mark the state as changed; nothing reaches the disk until the event
        // loop runs, which QTRY_COMPARE below lets it do.
        QCOMPARE(saved.count(), 0);
        QVERIFY(!QFile::exists(server.stateFilePath()));
        QTRY_COMPARE(saved.count(), 1);
        // Gives a second write the chance to appear, since the count reaches 1 at the first one
        // and would hide it.
        QVERIFY(TestSupport::settle());
        QCOMPARE(saved.count(), 1);

        Server reader(Fixture::minimalServiceData(), folder.path());
        QVERIFY(reader.contacts().contact(ann, 2).favourite);
        QCOMPARE(reader.contacts().groups(ann).size(), 2);
        QVERIFY(reader.records().voicemails(ann).isEmpty());
        QVERIFY(reader.rooms().checkRoomPassword(ann, annRoom, QStringLiteral("Room-Secret-77")));
    }

    // With the program's own delay, changes made one after another in separate turns (a contact,
    // its group, another) cost one write, which holds all of them.
    void aBurstOfChangesIsWrittenOnce()
    {
        QTemporaryDir folder;
        // The delay is set for the whole process and before the Server is made. It has to outlast
        // the two event loop turns below, or the changes would be written separately.
        Clock::setDelayMs(Clock::DefaultDelayMs);
        Server server(Fixture::minimalServiceData(), folder.path());
        QSignalSpy saved(&server, &Server::stateSaved);
        Contact contact;
        contact.displayName = QStringLiteral("Locksmith");
        const int added = server.contacts().addContact(ann, contact);
        QVERIFY(added > 0);
        // Ends the turn without waiting for the delay, so the next change arrives while the write
        // is still pending.
        QCoreApplication::processEvents();
        const int group = server.contacts().addGroup(ann, QStringLiteral("Work"));
        QVERIFY(group > 0);
        QCoreApplication::processEvents();
        QVERIFY(server.contacts().addContactToGroup(ann, added, group));
        QVERIFY(server.contacts().removeContact(ann, 2));
        QTRY_COMPARE(saved.count(), 1);
        QTest::qWait(500);
        // Comes before the check because a failing QCOMPARE leaves the function at once, and the
        // delay would then slow down the tests that follow.
        Clock::setDelayMs(-1);
        QCOMPARE(saved.count(), 1);

        Server reader(Fixture::minimalServiceData(), folder.path());
        QCOMPARE(reader.contacts().contact(ann, added).displayName, QStringLiteral("Locksmith"));
        QCOMPARE(reader.contacts().groups(ann).size(), 2);
        // Two contacts from the fixture, one added and one removed, make two again; the name check
        // above tells this apart from a state in which nothing was kept.
        QCOMPARE(reader.contacts().contacts(ann).size(), 2);
    }

    // Quitting right after a change, or while a write runs, keeps every change: the store writes
    // what is still waiting when it goes, after the write that runs.
    void quittingKeepsTheLastChanges_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::newRow("no write yet") << false;
        QTest::newRow("a write running") << true;
    }
    void quittingKeepsTheLastChanges()
    {
        QFETCH(bool, writing);
        QTemporaryDir folder;
        {
            Server server(Fixture::minimalServiceData(), folder.path());
            QVERIFY(server.contacts().setFavourite(ann, 2, true));
            if (writing)
                QCoreApplication::processEvents(); // hands the first change to the writer
            // In the row "a write running" this change comes too late for the write already handed
            // over, so the Server has to follow it with another as it goes. In the other row both
            // changes are still waiting.
            QVERIFY(server.contacts().addGroup(ann, QStringLiteral("Work")) > 0);
        }
        Server reader(Fixture::minimalServiceData(), folder.path());
        QVERIFY(reader.contacts().contact(ann, 2).favourite);
        QCOMPARE(reader.contacts().groups(ann).size(), 2);
    }

    void behaviour()
    {
        // Uses the built-in data, not the fixture, so the names below have to exist there.
        Server server(DataLoader::builtIn(), QString());
        QVERIFY(server.behaviour().isBusy(QStringLiteral("oskar.brandt")));
        // A busy user is recognised by number as well as by id, so a call gets the same answer
        // however it was addressed.
        QVERIFY(server.behaviour().isBusy(server.directory().user(QStringLiteral("oskar.brandt")).workPhone));
        QVERIFY(!server.behaviour().isBusy(QStringLiteral("alice.martin")));
        QVERIFY(server.behaviour().isUnanswered(QStringLiteral("nina.sorensen")));
        // The delay depends on who is called: 500 ms for this name, 2000 ms for the number below.
        QCOMPARE(server.behaviour().answerDelayMs(QStringLiteral("echo.service")), 500);
        QCOMPARE(server.behaviour().answerDelayMs(QStringLiteral("+15551234")), 2000);
    }
};

// Provides a main with a QCoreApplication, so there is an event loop for the delayed writes but no
// display is needed. The moc file is included because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestSimulationServer)
#include "tst_simulation_server.moc"
