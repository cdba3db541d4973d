// Selections of sources acting as one, the enablers that follow the session, and the factory
// that hands the session's enablers to its providers.

#include "actions_fixture.h"
#include "zelcor/actions/actions_provider_factory.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/call_services_enabler.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/email_enabler.h"
#include "zelcor/actions/helper.h"
#include "zelcor/actions/provider.h"
#include "zelcor/actions/session_state_watcher_enabler.h"
#include "zelcor/actions/single_session_enabler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/sub_session.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Zelcor::Actions;
using Fixture::OfferingSource;
using Fixture::rowIds;
using Zelcor::Sessions::SubSession;
namespace Ids = Zelcor::Configuration::Ids;

namespace {
// Keeps the order of the actions, so a comparison with the result checks their order as well.
QList<int> idsOf(const QList<ActionData>& actions)
{
    QList<int> ids;
    for (const ActionData& data : actions)
        ids.append(data.getId());
    return ids;
}
} // namespace

class TestActionsSources : public QObject
{
    Q_OBJECT
private slots:
    // Walks one selection through growing, shrinking and losing a source. The rows are the
    // intersection of the offers: ann has Chat, Call and Email (3, 4, 12), bob has Email, Call and
    // VideoCall, so together they leave Call and Email (4, 12).
    void aSelectionOffersWhatAllItsSourcesOffer()
    {
        OfferingSource ann(QStringLiteral("ann"));
        ActionData call(Action::Call, 21);
        call.setSubActions({ ActionData(Action::Call, 20), ActionData(Action::Call, 21) });
        ann.setOfferData({ ActionData(Action::Chat), call, ActionData(Action::Email) });
        OfferingSource bob(QStringLiteral("bob"), { Action::Email, Action::Call, Action::VideoCall });
        ContactSourceComposite selection(nullptr);
        QCOMPARE(selection.getSourceType(), int(Source::ContactComposite));
        QVERIFY(selection.getActions().isEmpty());

        Provider provider(nullptr, nullptr);
        // Checks the model's signals against its rows through every change below and reports an
        // inconsistency as a test failure.
        QAbstractItemModelTester tester(&provider, QAbstractItemModelTester::FailureReportingMode::QtTest);
        provider.setAcceptedActions({ Action::Chat, Action::Call, Action::Email, Action::VideoCall }, false);
        provider.setActionSource(&selection);

        selection.addSource(&ann, true);
        QCOMPARE(rowIds(provider), (QList<int> { 3, 4, 12 }));
        QCOMPARE(selection.getActions().at(1).getSubActions().size(), 2); // one contact: its numbers

        // Created after ann was added, so it counts the signals of the batch alone.
        QSignalSpy changed(&selection, &Source::actionsChanged);
        // The batch gives one signal, not one for each source, and the duplicate neither adds an
        // entry nor moves ann from first place.
        selection.addSources({ &bob, &ann }); // ann is in already
        QCOMPARE(changed.count(), 1);
        QCOMPARE(selection.getSources(), (QList<Source*> { &ann, &bob }));
        QCOMPARE(rowIds(provider), (QList<int> { 4, 12 }));
        QVERIFY(selection.getActions().at(0).getSubActions().isEmpty()); // two contacts: no numbers
        QCOMPARE(selection.getAddress(), QStringLiteral("ann, bob"));

        // A source whose actions do not combine leaves a selection of several with nothing.
        bob.setIntersectable(false);
        QVERIFY(selection.getActions().isEmpty());
        bob.setIntersectable(true);

        // With bob down to Email the intersection is 12 alone. Taking ann out then leaves bob's
        // own offer, which is the same row.
        bob.setOffer({ Action::Email });
        QCOMPARE(rowIds(provider), (QList<int> { 12 }));
        selection.removeSource(&ann, true);
        QCOMPARE(rowIds(provider), (QList<int> { 12 }));
        {
            // Destroyed at the end of this block while still in the selection. Until then carl's
            // Chat and bob's Email have nothing in common, so there are no rows. Afterwards the
            // selection must have dropped the pointer by itself and offer bob's Email again.
            OfferingSource gone(QStringLiteral("carl"), { Action::Chat });
            selection.addSource(&gone, true);
            QCOMPARE(rowIds(provider), QList<int>());
        }
        QCOMPARE(selection.getSources(), (QList<Source*> { &bob }));
        QCOMPARE(rowIds(provider), (QList<int> { 12 }));
        selection.reset();
        QCOMPARE(provider.rowCount(), 0);
        // A provider can be left without a source; null is a valid value here.
        provider.setActionSource(nullptr);
        QVERIFY(!provider.getActionSource());
    }

    void aSelectionDropsWhatTheConfigurationSwitchesOff()
    {
        // Only chat is switched off, so of the three offered actions Chat goes, while Call (4) and
        // ViewProfile (18) stay.
        Zelcor::Configuration::Config config({ { Ids::AudioCallsEnabled, true }, { Ids::ChatEnabled, false } });
        ActiveCommsSourceComposite selection(&config, QStringLiteral("demo"));
        QCOMPARE(selection.getSourceType(), int(Source::ActiveCommsComposite));
        QCOMPARE(selection.getOwnText(), QStringLiteral("demo"));
        OfferingSource session(QStringLiteral("ann"), { Action::Chat, Action::Call, Action::ViewProfile });
        selection.addSource(&session);
        QCOMPARE(idsOf(selection.getActions()), (QList<int> { 4, 18 }));
    }

    void groupsFollowTheConfiguration_data()
    {
        // The columns are the group asked about, the two settings that vary and the expected
        // answer. A conference follows the audio setting even when group chat is on, and a group
        // chat follows group messaging even when audio is on.
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("audioCalls");
        QTest::addColumn<bool>("groupChat");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("conference with audio") << int(Helper::ConferenceGroup) << true << false << true;
        QTest::newRow("conference without audio") << int(Helper::ConferenceGroup) << false << true << false;
        QTest::newRow("group chat, audio asked") << int(Helper::GroupChatGroup) << true << true << true;
        QTest::newRow("group chat off") << int(Helper::GroupChatGroup) << true << false << false;
        // Both settings are on here, so the refusal can come only from the group number.
        QTest::newRow("unknown group") << 99 << true << true << false;
    }

    void groupsFollowTheConfiguration()
    {
        QFETCH(int, group);
        QFETCH(bool, audioCalls);
        QFETCH(bool, groupChat);
        QFETCH(bool, enabled);
        // The conference button and chat stay on in each row, so a difference between rows comes
        // from the two fetched settings.
        Zelcor::Configuration::Config config(
            { { Ids::ConferenceButtonEnabled, true }, { Ids::AudioCallsEnabled, audioCalls },
                { Ids::ChatEnabled, true }, { Ids::GroupMessagingEnabled, groupChat } });
        // The three flags are the same for each row, which leaves the group and the settings to
        // decide.
        QCOMPARE(Helper(&config).isEnabledForGroup(group, true, false, false), enabled);
    }

    void aSubSessionEnablerFollowsItsSubSession()
    {
        SubSession first(SubSession::LMSip, 7, true, QStringLiteral("meet.example"));
        // Judges only the ids in this list; for another id, such as Chat below, it answers true
        // whatever the state of the sub-session.
        SingleSessionEnabler enabler(&first, { Action::Call, Action::VideoCall });
        // A running counter, read through the pointer each time it is compared.
        auto announced = Fixture::countEmissions(&enabler, &Enabler::enable);
        QVERIFY(!enabler.isEnabled(Action::Call));
        QVERIFY(enabler.isEnabled(Action::Chat)); // not its business
        first.setState(SubSession::Connected);
        QVERIFY(enabler.isEnabled(Action::VideoCall));
        QCOMPARE(*announced, 1);

        SubSession second(SubSession::LMSip, 8, true, QStringLiteral("meet.example"));
        // The swap takes over the new sub-session's state at once: the second is not connected
        // yet, so Call is refused again although the first still is.
        enabler.onSubSessionChanged(&second);
        QVERIFY(!enabler.isEnabled(Action::Call));
        first.setState(SubSession::Reconnecting); // the old one is no longer followed
        // One announcement for the first connecting and one for the swap. A third would mean that
        // the old sub-session is still being listened to.
        QCOMPARE(*announced, 2);
        second.setState(SubSession::Connected);
        QVERIFY(enabler.isEnabled(Action::Call));
        // Without a sub-session the listed actions are refused, just as with one that is not
        // connected.
        enabler.onSubSessionChanged(nullptr);
        QVERIFY(!enabler.isEnabled(Action::Call));
    }

    // The states are set by hand on the session's own sub-sessions, one after the other, to show
    // which action depends on which of them.
    void sessionEnablersFollowTheSubSessions()
    {
        Fixture::SessionFixture fixture;
        Zelcor::Sessions::SessionManagerBase* session = fixture.session();
        QVERIFY(session->getQviSession());
        QVERIFY(session->getSipSession());
        // Watches the QVI sub-session alone, while the call services enabler below looks at QVI
        // and SIP.
        SessionStateWatcherEnabler qvi(session, SessionStateWatcherEnabler::Qvi);
        CallServicesEnabler services(session);
        QVERIFY(!qvi.isEnabled(Action::Call));
        QVERIFY(!services.isEnabled(Action::CallPull));
        QVERIFY(services.isEnabled(Action::Chat));

        session->getQviSession()->setState(SubSession::Connected);
        QVERIFY(qvi.isEnabled(Action::Call));
        // With QVI up and SIP still down, the two park retrieve actions give different answers.
        QVERIFY(services.isEnabled(Action::CallParkRetrieveQvi));
        QVERIFY(!services.isEnabled(Action::CallParkRetrieve)); // carried by SIP
        session->getSipSession()->setState(SubSession::Connected);
        QVERIFY(services.isEnabled(Action::CallPull));
        // Reconnecting counts as not connected, so Call goes off during a short loss too.
        session->getQviSession()->setState(SubSession::Reconnecting);
        QVERIFY(!qvi.isEnabled(Action::Call));
        // The server's call-pull code, by which a pulled call is known.
        QCOMPARE(services.getCallPullCode(), QStringLiteral("*11"));
    }

    void theFactoryHandsOutTheSessionEnablers()
    {
        Fixture::SessionFixture fixture;
        ActionsProviderFactory factory(fixture.session());
        QCOMPARE(factory.session(), fixture.session());
        QObject owner;
        OfferingSource contact(QStringLiteral("ann"), { Action::Email, Action::Call });
        // The flag decides whether the factory registers its own enablers with the new provider.
        // The two providers differ in nothing else, so a difference in their answers below comes
        // from those enablers.
        Provider* shared = factory.createActionsProvider(&owner, true);
        Provider* own = factory.createActionsProvider(&owner, false);
        QCOMPARE(shared->parent(), &owner);
        // The same accepted ids and the same source for both, to keep the comparison fair.
        for (Provider* provider : { shared, own }) {
            provider->setAcceptedActions({ Action::Email, Action::Call }, true);
            provider->setActionSource(&contact);
        }
        // Reaches the shared provider through the factory's enabler, while the other one keeps
        // Email enabled.
        factory.getDefaultEmailAppEnabler()->setDefaultMailApp(false);
        QVERIFY(!shared->getActionById(Action::Email)->isEnabled());
        QVERIFY(own->getActionById(Action::Email)->isEnabled());
        // The limit itself already disables Call: the count has to be below the maximum for
        // another call to be allowed.
        factory.getCommsSessionWatcherEnabler()->setSessionCount(CommsSessionWatcherEnabler::DefaultMaxSessions);
        QVERIFY(!shared->getActionById(Action::Call)->isEnabled());
        QVERIFY(own->getActionById(Action::Call)->isEnabled());
    }
};

QTEST_MAIN(TestActionsSources)
#include "tst_actions_sources.moc"
