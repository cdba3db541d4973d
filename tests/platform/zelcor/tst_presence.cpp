// Presence of a signed-in session: the server's presence changes reach the contact's presence
// data and its list row once; the user's own publications are recorded and come back; offline
// mode follows the chat sub-session; presence requests wait for an answer.

#include "contacts_fixture.h"
#include "settle.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/groups.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/services/xmpp/xmpp_presence_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/location.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using Fixture::SignedInContacts;
using Zelcor::Contacts::Contacts;
using Zelcor::Contacts::IContact;
using Zelcor::Contacts::IGroup;
using Zelcor::Presence::PresenceData;
namespace Roles = Zelcor::Models::Roles;

// Signs a user in to the simulated server and checks how presence travels between server, presence
// data, contact models and chat connection. Incoming changes are made through the driver, and what
// the client sends is read back from the recorder. Driver changes to a contact's presence show at
// once and are compared directly, while the user's own publications return later and need QTRY or
// settle(). The tests own a separate SignedInContacts each, so contacts and recorded requests
// start afresh.
class TestPresence : public QObject
{
    Q_OBJECT
private slots:
    void driverPresenceChangeReachesDataAndRowsOnce()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        PresenceData* alice = contacts->getContact(1)->getPresenceData();
        QVERIFY(alice && alice->initialPresenceReceived());
        // The starting values matter: the change below has to differ from state 7 and "At lunch"
        // to be counted as a change.
        QCOMPARE(alice->internalPresence(), 7);
        QCOMPARE(alice->statusText(), QStringLiteral("At lunch"));
        QVERIFY(alice->online());

        auto* list = qobject_cast<Zelcor::Models::ContactListModel*>(contacts->getModel(Contacts::ContactListModel));
        Zelcor::Models::Groups* groups = contacts->getGroupsModel();
        // The spies are created once the first presence has arrived, so they count nothing from
        // the sign-in.
        QSignalSpy state(alice, &PresenceData::internalPresenceChanged);
        QSignalSpy listRows(list, &QAbstractItemModel::dataChanged);
        QSignalSpy groupRows(groups, &QAbstractItemModel::dataChanged);
        QVERIFY(signedIn.driver()->changePresence("alice", 19, "In a meeting"));
        QCOMPARE(state.count(), 1);
        QCOMPARE(alice->internalPresence(), 19);
        QCOMPARE(alice->statusText(), QStringLiteral("In a meeting"));
        // State and text change together but give one row update. Two signals here would mean that
        // the list repaints twice for one presence.
        QCOMPARE(listRows.count(), 1);
        // The first argument of dataChanged is the top left index, so this reads the new state
        // through the very row that was reported.
        QCOMPARE(listRows.at(0).at(0).value<QModelIndex>().data(Roles::Presence).toInt(), 19);
        // Alice's rows: Favorites, Team and My Contacts.
        QCOMPARE(groupRows.count(), 3);

        // The same presence again changes nothing; someone not in the contacts touches no row.
        QVERIFY(signedIn.driver()->changePresence("alice", 19, "In a meeting"));
        QVERIFY(signedIn.driver()->changePresence("dave", 12));
        // Both counts still stand at 1: the repeated state 19 was recognised as equal, and dave's
        // change found no contact row.
        QCOMPARE(state.count(), 1);
        QCOMPARE(listRows.count(), 1);
    }

    void ownPresenceIsPublishedAndComesBack()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Zelcor::Controllers::IPresenceController* controller = signedIn.session()->presenceController();
        PresenceData* own = controller->getOwnPresence();
        // Contact 0 is the user. It shares one PresenceData object with the controller, so a
        // change made through either is seen by both.
        QCOMPARE(signedIn.contacts()->getContact(0)->getPresenceData(), own);
        // The user's own presence arrives after the sign-in, unlike alice's, which ready() already
        // guarantees. Waiting for state 12 also keeps that arrival out of the counts below.
        QTRY_COMPARE(own->internalPresence(), 12);
        // Drops what the sign-in recorded, so that the totals further down belong to this test.
        signedIn.recorder()->clear();

        const QDateTime until = QDateTime::currentDateTimeUtc().addSecs(3600);
        QSignalSpy changed(own, &PresenceData::internalPresenceChanged);
        own->publishInternalPresence(25, true, until, "+15559000", true);
        // Publishing does not touch the local value. It stays 12 until the server sends 25 back,
        // so what the user sees is what the server accepted.
        QCOMPARE(own->internalPresence(), 12); // the answer comes later
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(own->internalPresence(), 25);
        QCOMPARE(own->expirationTime(), until);
        QCOMPARE(own->transferNumber(), QStringLiteral("+15559000"));
        QVERIFY(own->silentAlert() && own->isManual());
        QCOMPARE(signedIn.server()->directory().presence("demo").state, 25);

        own->setStatusText("Back at two");
        QTRY_COMPARE(own->statusText(), QStringLiteral("Back at two"));
        // Clears the expiry time and the transfer number by publishing again, which is why a
        // second "presence published" request is expected below.
        own->deleteCustomPresenceDetails();
        QTRY_VERIFY(!own->expirationTime().isValid() && own->transferNumber().isEmpty());
        own->publishInternalPresence(31, false, QDateTime(), QString(), false); // not a state

        const QList<Zelcor::Simulation::RecordedRequest> published
            = signedIn.recorder()->requests("presence published");
        // Two requests: state 25 and the removal of its details. The status text is recorded under
        // a kind of its own, and the rejected state 31 leaves no trace.
        QCOMPARE(published.size(), 2);
        QCOMPARE(published.at(0).details.value("state").toInt(), 25);
        QCOMPARE(published.at(0).details.value("transfer").toString(), QStringLiteral("+15559000"));
        QCOMPARE(published.at(1).details.value("silent").toBool(), false);
        QCOMPARE(signedIn.recorder()->requests("status text published").size(), 1);
        QCOMPARE(changed.count(), 2);

        // Someone else's presence is never published.
        signedIn.contacts()->getContact(1)->getPresenceData()->publishInternalPresence(2, true, {}, {}, false);
        // A wrongly sent publication could still be on its way, so the requests are counted again
        // after settling.
        QVERIFY(TestSupport::settle());
        QCOMPARE(signedIn.recorder()->requests("presence published").size(), 2);
    }

    void locationIsPublishedAndTravelsQueued()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        // The type has to be known to the meta type system by this name, or a queued signal could
        // not carry an Info by value.
        QVERIFY(QMetaType::type("Zelcor::Utils::Location::Info") != QMetaType::UnknownType);
        Zelcor::Controllers::IPresenceController* controller = signedIn.session()->presenceController();
        // The spy sits on the location handler, not on the presence data, so it sees the location
        // as it comes back from the server.
        QSignalSpy published(
            controller->getLocationHandler(), &Zelcor::Utils::Location::Handler::pubsubLocationReceived);
        Zelcor::Utils::Location::Info info;
        info.timeZone = "+02:00";
        info.city = "Lyon";
        info.country = "France";
        info.address = "Rue de la République";
        controller->getOwnPresence()->setLocation(info);
        QTRY_COMPARE(published.count(), 1);
        QCOMPARE(published.at(0).at(0).value<Zelcor::Utils::Location::Info>(), info);
        // The display text is built from city and country, "Lyon" and "France" giving "Lyon,
        // France"; time zone and address are left out.
        QCOMPARE(controller->getOwnPresence()->location(), QStringLiteral("Lyon, France"));
        QCOMPARE(signedIn.recorder()->requests("location published").at(0).details.value("city").toString(),
            QStringLiteral("Lyon"));
        Zelcor::Utils::Location::Info other = info;
        other.address = "elsewhere";
        // This also limits the comparison of the received location above: it would hold even if
        // the address had been lost on the way.
        QCOMPARE(other, info); // the address is not part of equality
        QVERIFY(Zelcor::Utils::Location::Info().isEmpty());
    }

    // With a chat server the own location also goes to chat contacts; a change made while the
    // chat connection is down waits for it, and is sent once.
    void ownLocationReachesTheChatServerOnceConnected()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        // The cast succeeds only if the session was given the chat-aware controller, which is the
        // one that has ownLocationChanged().
        auto* controller
            = qobject_cast<Zelcor::Services::Xmpp::XmppPresenceController*>(signedIn.session()->presenceController());
        QVERIFY(controller);
        Zelcor::Utils::Location::Info info;
        info.timeZone = "+05:45";
        info.city = "Kathmandu";
        controller->getOwnPresence()->applyLocation(info);

        signedIn.driver()->changeSubSessionState(
            Zelcor::Simulation::SubSessionKind::Xmpp, Zelcor::Sessions::SubSession::Reconnecting);
        // Cleared after the connection went down, so a location sent while it was still up does
        // not count.
        signedIn.recorder()->clear();
        controller->ownLocationChanged();
        // Two changes while disconnected must merge into one pending send, not queue up as two.
        controller->ownLocationChanged();
        QVERIFY(signedIn.recorder()->requests("location sent to chat").isEmpty());

        signedIn.driver()->changeSubSessionState(
            Zelcor::Simulation::SubSessionKind::Xmpp, Zelcor::Sessions::SubSession::Connected);
        // Read without waiting: the pending location goes out while the change to Connected is
        // being handled.
        const auto sent = signedIn.recorder()->requests("location sent to chat");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).details.value("city").toString(), QStringLiteral("Kathmandu"));
        QCOMPARE(sent.at(0).details.value("timeZone").toString(), QStringLiteral("+05:45"));
    }

    void offlineModeIsPresenceWithoutChat()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Zelcor::Controllers::IPresenceController* controller = signedIn.session()->presenceController();
        QVERIFY(!controller->getOfflineMode());
        // A chat connection that drops makes chat unavailable; it does not switch to offline mode.
        QSignalSpy offline(controller, &Zelcor::Controllers::IPresenceController::offlineModeChanged);
        signedIn.driver()->changeSubSessionState(
            Zelcor::Simulation::SubSessionKind::Xmpp, Zelcor::Sessions::SubSession::Reconnecting);
        // Waits until the session itself has seen the drop; checking offline mode earlier would
        // prove nothing.
        QTRY_COMPARE(signedIn.session()->getXmppSession()->getState(), Zelcor::Sessions::SubSession::Reconnecting);
        QVERIFY(!controller->getOfflineMode());
        QCOMPARE(offline.count(), 0);
        // Built without a session or any other partner. With no chat side at all the controller
        // reports offline mode, in contrast to the dropped connection above.
        const Zelcor::Controllers::IPresenceController withoutChat(nullptr, QString(), nullptr);
        QVERIFY(withoutChat.getOfflineMode());
        // The two states show both outcomes: 27 counts as advanced, 19 does not.
        QVERIFY(Zelcor::Controllers::IPresenceController::isAdvancedPresenceState(27));
        QVERIFY(!Zelcor::Controllers::IPresenceController::isAdvancedPresenceState(19));
    }

    void presenceRequestsWaitForAnAnswer()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        QAbstractItemModel* requests = contacts->getModel(Contacts::PresenceRequestsModel);
        Zelcor::Models::Groups* groups = contacts->getGroupsModel();
        // The row of the pending group is looked up once and reused throughout, so the order of
        // the groups must not change during the test.
        const int pending = groups->rowOfGroup(contacts->getGroup(IGroup::PendingRequests));
        QSignalSpy received(contacts, &Contacts::presenceRequestReceived);
        // The request comes over the chat server, as a subscription request.
        QVERIFY(signedIn.driver()->requestPresence("demo", "dave"));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(requests->rowCount(), 1);
        QCOMPARE(requests->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Dave Dale"));
        QCOMPARE(requests->index(0, 0).data(Roles::Jid).toString(), QStringLiteral("dave@contacts.test"));
        // Requests appear in two models, the request list and the children of the pending group,
        // and both have to agree after every step.
        QCOMPARE(groups->rowCount(groups->index(pending, 0)), 1);
        // A second request of the same person is one entry.
        QVERIFY(signedIn.driver()->requestPresence("demo", "dave"));
        QCOMPARE(requests->rowCount(), 1);

        // The contact is taken out of the row before it is accepted, because accepting removes
        // that row.
        auto* dave = qobject_cast<IContact*>(requests->index(0, 0).data(Roles::Contact).value<QObject*>());
        dave->acceptRequest();
        // The entry disappears as soon as the user accepts, without waiting for the server. The
        // server's own list is cleared later, hence the QTRY below.
        QCOMPARE(requests->rowCount(), 0);
        QCOMPARE(groups->rowCount(groups->index(pending, 0)), 0);
        QCOMPARE(signedIn.recorder()->requests("presence request accepted").size(), 1);
        // The server forgets the request once the answer is in.
        QTRY_VERIFY(signedIn.server()->contacts().presenceRequests("demo").isEmpty());

        // A waiting person whose contact someone deletes leaves every list.
        QVERIFY(signedIn.driver()->requestPresence("demo", "carol"));
        QTRY_COMPARE(groups->rowCount(groups->index(pending, 0)), 1);
        // With both flags false the call just looks the contact up and creates nothing. Deleting
        // the object directly makes the models notice its end by themselves, and the same lookup
        // then returns null.
        delete contacts->getCreateContact("carol", false, false).data();
        QCOMPARE(requests->rowCount(), 0);
        QCOMPARE(groups->rowCount(groups->index(pending, 0)), 0);
        QVERIFY(!contacts->getCreateContact("carol", false, false));
    }

    void subscriptionsAreRecorded()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        IContact* bob = signedIn.contacts()->getContact(2).data();
        QVERIFY(bob->isPresenceSubscribed());
        bob->unsubscribe();
        QTRY_VERIFY(!bob->isPresenceSubscribed());
        // Giving up the subscription also resets the known presence to 0, so no outdated state
        // remains on display.
        QCOMPARE(bob->getPresenceData()->internalPresence(), 0);
        // No presence arrives for a contact whose presence the user gave up.
        QVERIFY(signedIn.driver()->changePresence("bob", 19));
        QCOMPARE(bob->getPresenceData()->internalPresence(), 0);
        bob->subscribe();
        // The server kept the change made in the meantime, so subscribing again brings state 19
        // and not the one from before.
        QTRY_COMPARE(bob->getPresenceData()->internalPresence(), 19);
        // The filter matches both kinds, as "unsubscribed" contains "subscribed". The list compare
        // therefore checks the order as well as the number.
        QCOMPARE(signedIn.recorder()->kinds().filter("subscribed"),
            QStringList({ "presence unsubscribed", "presence subscribed" }));
    }

    void presenceOnDemandFollowsWhatAListShows()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Zelcor::Presence::PresenceOnDemandHandler* handler = signedIn.session()->getPresenceOnDemandHandler();
        QVERIFY(handler);
        // A search result the list shows: a directory user who is not a contact.
        Zelcor::Contacts::ContactPtr carol = signedIn.contacts()->createContact(-1);
        // Created with id -1 and given a key by hand, this contact stands for a search hit outside
        // the user's contact list.
        carol->setKey("carol");
        carol->setProperties({ { Zelcor::Contacts::Properties::Uid, "carol" },
                                 { Zelcor::Contacts::Properties::Jid, "carol@contacts.test" } },
            {}, true);
        QStandardItemModel results;
        // The model is registered while still empty, so the handler has to react to rows that are
        // added later.
        handler->addModel(&results);
        auto* row = new QStandardItem("Carol");
        // The contact is set on the item before the row is appended, so the handler finds it there
        // when the model announces the new row.
        row->setData(QVariant::fromValue<QObject*>(carol.data()), Roles::Contact);
        results.appendRow(row);
        QVERIFY(carol->getPresenceData());
        QCOMPARE(carol->getPresenceData()->internalPresence(), 19);
        // The lookup by chat address must return the same object that the contact holds, not a
        // second one with equal values.
        QCOMPARE(handler->getPresence("carol@contacts.test"), carol->getPresenceData());
        QVERIFY(signedIn.driver()->changePresence("carol", 12));
        QCOMPARE(carol->getPresenceData()->internalPresence(), 12);

        // A search result names its directory user by the user id only; its picture comes along.
        Zelcor::Contacts::ContactPtr bobResult = signedIn.contacts()->createContact(-1);
        bobResult->setKey("bob-result");
        bobResult->setProperties({ { Zelcor::Contacts::Properties::HalvaneUid, "bob" } }, {}, true);
        auto* found = new QStandardItem("Bob");
        found->setData(QVariant::fromValue<QObject*>(bobResult.data()), Roles::Contact);
        results.appendRow(found);
        QVERIFY(bobResult->getPresenceData());
        QCOMPARE(bobResult->getPresenceData()->internalPresence(), 12);
        const QImage bobsPicture = signedIn.contacts()->getContact(2)->getPresenceData()->getAvatar().toImage();
        // The images are compared by content: the result need not share the pixmap of the stored
        // contact, it has to look the same.
        QCOMPARE(bobResult->getPresenceData()->getAvatar().toImage(), bobsPicture);
        // The picture is asked for by the avatar id, which is no key of any stored contact.
        const QString avatarId = bobResult->getPresenceData()->getAvatarId();
        // Checked first because an empty id would make the lookup below meaningless.
        QVERIFY(!avatarId.isEmpty());
        QCOMPARE(handler->getPresence(avatarId), bobResult->getPresenceData());

        // A corporate-directory result has no user id: it is known by its chat address (any case)
        // or, without one, by its SIP address (here its number). Someone the directory does not know gets nothing.
        const QList<QPair<int, QString>> addresses { { Zelcor::Contacts::Properties::Jid, "Bob@Contacts.test" },
            { Zelcor::Contacts::Properties::Uri, "sip:+15551002" },
            { Zelcor::Contacts::Properties::Jid, "nobody@contacts.test" } };
        // The three rounds cover a chat address in another case, a SIP address holding bob's
        // number, and an address that belongs to nobody. The first two must both lead to bob's
        // state 12 and his picture.
        for (const auto& address : addresses) {
            Zelcor::Contacts::ContactPtr result = signedIn.contacts()->createContact(-1);
            result->setProperties({ { address.first, address.second } }, {}, true);
            auto* item = new QStandardItem("Result");
            item->setData(QVariant::fromValue<QObject*>(result.data()), Roles::Contact);
            results.appendRow(item);
            const bool known = !address.second.startsWith("nobody");
            // An unknown person has no presence data at all, so the loop has to move on before the
            // pointer is used below.
            QCOMPARE(bool(result->getPresenceData()), known);
            if (!known)
                continue;
            QCOMPARE(result->getPresenceData()->internalPresence(), 12);
            QCOMPARE(result->getPresenceData()->getAvatar().toImage(), bobsPicture);
            QCOMPARE(handler->getPresence(result->getPresenceData()->getAvatarId()), result->getPresenceData());
            // Showing the row also makes the controller follow this result, so later changes can
            // reach it.
            QVERIFY(signedIn.session()->presenceController()->isFollowing(result.data()));
        }
    }

    void avatarsAreDrawnOncePerPerson()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        PresenceData* alice = signedIn.contacts()->getContact(1)->getPresenceData();
        const QPixmap first = alice->getAvatar();
        QVERIFY(!first.isNull());
        // Equal cache keys mean both calls returned the same pixmap data; an avatar drawn anew
        // would have another key.
        QCOMPARE(alice->getAvatar().cacheKey(), first.cacheKey());
        // A directory picture wins over the drawn initials.
        PresenceData* bob = signedIn.contacts()->getContact(2)->getPresenceData();
        // Scaled with the avatar's own size, aspect and smoothing modes, because the comparison
        // below is pixel by pixel and any other setting would give different edges.
        const QImage picture = QPixmap(":/zelcor/avatars/bruno.keller.svg")
                                   .scaled(bob->getAvatar().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   .toImage();
        // A resource that fails to load gives a null image. This check keeps the comparison from
        // passing on two null images.
        QVERIFY(!picture.isNull());
        QCOMPARE(bob->getAvatar().toImage(), picture);
        QCOMPARE(bob->getAvatar().cacheKey(), bob->getAvatar().cacheKey());
        QVERIFY(bob->getAvatar().cacheKey() != first.cacheKey());
        // A published picture wins; a presence nobody filled has none.
        QPixmap red(8, 8);
        red.fill(Qt::red);
        alice->setAvatar(red);
        // The published pixmap is handed out as it is, still 8 by 8. Scaling or copying its pixels
        // would change the key.
        QCOMPARE(alice->getAvatar().cacheKey(), red.cacheKey());
        QVERIFY(PresenceData().getAvatar().isNull());
    }
};

// Unlike the login test this one needs a GUI application object, since QPixmap cannot be used
// without one.
QTEST_MAIN(TestPresence)
#include "tst_presence.moc"
