// The actions provider: which actions it lists and in what order, how enablers and linked menu
// actions follow it, and what running an action announces and records.

#include "actions_fixture.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/simulation/recorder.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QSignalSpy>
#include <QtTest>

using namespace Zelcor::Actions;
using Fixture::OfferingSource;
using Fixture::rowIds;
namespace Ids = Zelcor::Configuration::Ids;

namespace {
// An enabler a test switches actions off with.
class SwitchEnabler : public Enabler
{
public:
    // Ids that are not in the list count as enabled, so a fresh enabler blocks nothing.
    bool isEnabled(int id) const override { return !m_Off.contains(id); }
    // Replaces the whole list; it does not add to it. The list is stored before announcing, so
    // that whoever asks isEnabled() in response gets the new answer.
    void setOff(const QList<int>& ids)
    {
        m_Off = ids;
        announce();
    }

private:
    QList<int> m_Off;
};

// The order of the members matters: the tester is built on the finished provider and is destroyed
// before it. It checks the model's consistency on each change and reports a violation as a test
// failure, so tests using this struct also cover the row signals.
struct ProviderUnderTest
{
    explicit ProviderUnderTest(Zelcor::Sessions::SessionManagerBase* session = nullptr)
        : provider(session, nullptr)
        , tester(&provider, QAbstractItemModelTester::FailureReportingMode::QtTest)
    { }
    Provider provider;
    QAbstractItemModelTester tester;
};
} // namespace

// Needed for the data columns, which carry lists of action ids through QVariant.
Q_DECLARE_METATYPE(QList<Action::Id>)

class TestActionsProvider : public QObject
{
    Q_OBJECT
private slots:
    void listsTheAcceptedActionsTheSourceOffers_data()
    {
        QTest::addColumn<QList<Action::Id>>("accepted");
        QTest::addColumn<bool>("acceptedOrder");
        QTest::addColumn<QList<Action::Id>>("offered");
        QTest::addColumn<QList<int>>("rows");
        const QList<Action::Id> card { Action::Chat, Action::Call, Action::QviCall, Action::VideoCall };
        // Only ids that are both accepted and offered get a row. Email is offered but not
        // accepted, Call and QviCall are accepted but not offered, which leaves Chat (3) and
        // VideoCall (5) in the order of the accepted list.
        QTest::newRow("accepted order") << card << true
                                        << QList<Action::Id> { Action::VideoCall, Action::Chat, Action::Email }
                                        << QList<int> { 3, 5 };
        // The same two actions remain, but now in the order of the offer: VideoCall (5) before
        // Chat (3).
        QTest::newRow("source order") << card << false
                                      << QList<Action::Id> { Action::VideoCall, Action::Chat, Action::Email }
                                      << QList<int> { 5, 3 };
        // A repeated id gets one row, at the place where it first appears.
        QTest::newRow("offered twice") << card << false
                                       << QList<Action::Id> { Action::Call, Action::Call, Action::Chat }
                                       << QList<int> { 4, 3 };
        QTest::newRow("nothing accepted") << QList<Action::Id>() << true << card << QList<int>();
        QTest::newRow("nothing offered") << card << true << QList<Action::Id>() << QList<int>();
    }

    void listsTheAcceptedActionsTheSourceOffers()
    {
        QFETCH(QList<Action::Id>, accepted);
        QFETCH(bool, acceptedOrder);
        QFETCH(QList<Action::Id>, offered);
        QFETCH(QList<int>, rows);
        ProviderUnderTest p;
        OfferingSource source(QStringLiteral("+4930111"), offered);
        // The source is set before the accepted actions here and after them in the other tests;
        // the rows must come out right either way.
        p.provider.setActionSource(&source);
        p.provider.setAcceptedActions(accepted, acceptedOrder);
        QCOMPARE(rowIds(p.provider), rows);
        for (int row = 0; row < rows.size(); ++row) {
            auto* action = p.provider.index(row, 0).data(Provider::ActionRole).value<Action*>();
            QVERIFY(action);
            QCOMPARE(int(action->getId()), rows.at(row));
            // The lookup by id has to return the very object that the row holds, because callers
            // connect to it and trigger it.
            QCOMPARE(p.provider.getActionById(rows.at(row)), action);
            QVERIFY(action->isEnabled());
        }
        QCOMPARE(p.provider.roleNames().value(Provider::ActionRole), QByteArray("action"));
        QVERIFY(!p.provider.getActionById(Action::Email));
    }

    void followsTheOfferRowByRow()
    {
        ProviderUnderTest p;
        OfferingSource source(QStringLiteral("ann"), { Action::Chat, Action::Call, Action::VideoCall });
        p.provider.setAcceptedActions({ Action::Chat, Action::Call, Action::VideoCall, Action::Email }, false);
        p.provider.setActionSource(&source);
        // A QPointer becomes null when its object is deleted, so the comparison further down
        // cannot be fooled by a new action at the old address.
        QPointer<Action> call = p.provider.getActionById(Action::Call);
        // The spies are created after the first filling, so they count only the change of offer
        // below.
        QSignalSpy reset(&p.provider, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&p.provider, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&p.provider, &QAbstractItemModel::rowsInserted);
        QSignalSpy moved(&p.provider, &QAbstractItemModel::rowsMoved);

        // The rows go from 3, 4, 5 to 5, 4, 12 in single steps: Chat is removed, VideoCall moves
        // before Call, and Email is inserted at the end. That makes one signal of each kind and no
        // reset, so a view keeps its selection and scroll position.
        source.setOffer({ Action::VideoCall, Action::Call, Action::Email });
        QCOMPARE(rowIds(p.provider), (QList<int> { 5, 4, 12 }));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(p.provider.getActionById(Action::Call), call.data()); // a staying action is kept

        // A source that goes away takes its actions with it.
        QPointer<Action> email = p.provider.getActionById(Action::Email);
        {
            OfferingSource gone(QStringLiteral("bob"), { Action::Chat });
            p.provider.setActionSource(&gone);
        }
        QCOMPARE(p.provider.rowCount(), 0);
        QVERIFY(!p.provider.getActionSource());
        // Dropped actions are deleted later, through the event loop. No loop runs here, so the
        // pending deletions are delivered by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!email);
    }

    void configurationDecidesWhichActionsExist()
    {
        // With both values off, VideoCall and QviCall get no row although they are accepted and
        // offered; Chat (3) and Call (4) remain. The fixture is declared before the provider so
        // that the session outlives it.
        Fixture::SessionFixture fixture({ { Ids::VideoCallsEnabled, false }, { Ids::CallFromPhoneEnabled, false } });
        ProviderUnderTest p(fixture.session());
        OfferingSource source(
            QStringLiteral("ann"), { Action::Chat, Action::Call, Action::VideoCall, Action::QviCall });
        p.provider.setAcceptedActions({ Action::Chat, Action::Call, Action::QviCall, Action::VideoCall }, true);
        p.provider.setActionSource(&source);
        QCOMPARE(rowIds(p.provider), (QList<int> { 3, 4 }));
    }

    void enablersDecideAndLinkedMenuActionsFollow()
    {
        ProviderUnderTest p;
        OfferingSource source(QStringLiteral("ann"), { Action::Chat });
        p.provider.setAcceptedActions({ Action::Chat, Action::Call }, true);
        p.provider.setActionSource(&source);
        SwitchEnabler enabler;
        p.provider.registerActionEnabler(&enabler);
        QAction menuCall;
        QAction menuChat;
        // Linking applies the current state at once: the menu action for Call is off because Call
        // has no row yet, and it follows as soon as the source offers it.
        p.provider.linkQAction(&menuCall, Action::Call);
        p.provider.linkQAction(&menuChat, Action::Chat);
        QVERIFY(!menuCall.isEnabled()); // not offered yet
        QVERIFY(menuChat.isEnabled());

        source.setOffer({ Action::Chat, Action::Call });
        QVERIFY(menuCall.isEnabled());
        Action* call = p.provider.getActionById(Action::Call);
        QSignalSpy enabled(call, &Action::enabled);
        QSignalSpy changed(&p.provider, &QAbstractItemModel::dataChanged);
        // Only the action whose state changes is announced: one enabled(false) from Call and one
        // dataChanged for row 1, its place in the accepted order. Chat sends nothing.
        enabler.setOff({ Action::Call });
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.at(0).at(0).toBool(), false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QVERIFY(!p.provider.index(1, 0).data(Provider::EnabledRole).toBool());
        QVERIFY(!menuCall.isEnabled());
        QVERIFY(menuChat.isEnabled());

        // A disabled action does not run from its menu action; an enabled one does.
        auto triggered = Fixture::countEmissions(&p.provider, &Provider::actionTriggered);
        menuCall.trigger();
        QCOMPARE(*triggered, 0);
        // Refused by the provider as well, not only by the disabled menu action, so code that
        // triggers by id cannot get past an enabler.
        QVERIFY(!p.provider.triggerAction(Action::Call));
        menuChat.trigger();
        QCOMPARE(*triggered, 1);

        // An enabler that is gone votes no more.
        {
            // Enablers combine so that a single "no" switches an action off. This one blocks Chat
            // while the first still blocks Call; when it is destroyed at the end of the block, the
            // provider must work out the state again without it.
            SwitchEnabler gone;
            p.provider.registerActionEnabler(&gone);
            gone.setOff({ Action::Chat });
            QVERIFY(!menuChat.isEnabled());
        }
        QVERIFY(menuChat.isEnabled());
    }

    void runningAnActionAnnouncesAndRecordsIt()
    {
        Fixture::SessionFixture fixture;
        ProviderUnderTest p(fixture.session());
        OfferingSource source(QStringLiteral("+4930111"), { Action::Call, Action::Chat });
        p.provider.setAcceptedActions({ Action::Call, Action::Chat }, true);
        p.provider.setActionSource(&source);
        // Drops anything recorded while the session was set up, so that the counts below cover
        // only the actions run here.
        fixture.server()->recorder()->clear();
        int triggeredId = 0;
        Source* triggeredSource = nullptr;
        connect(&p.provider, &Provider::actionTriggered, this, [&](ActionData& data, Source& from) {
            triggeredId = data.getId();
            triggeredSource = &from;
        });

        // The action runs within the call, so the announcement and the record can be checked right
        // after it without waiting.
        QVERIFY(p.provider.getActionById(Action::Call)->trigger());
        QCOMPARE(triggeredId, int(Action::Call));
        QCOMPARE(triggeredSource, &source);
        const auto requests = fixture.server()->recorder()->requests(QStringLiteral("action triggered"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).details.value("id").toInt(), int(Action::Call));
        QCOMPARE(requests.at(0).details.value("source").toString(), QStringLiteral("+4930111"));

        // Data of another action is refused.
        QVERIFY(!p.provider.getActionById(Action::Call)->trigger(ActionData(Action::Chat)));
        // The default action runs the first default that is listed and enabled.
        p.provider.setDefaultAction(Action::VideoCall);
        // The general default comes before the call default. VideoCall has no row and is skipped,
        // so Chat is the one that runs.
        p.provider.setDefaultCallAction(Action::Chat);
        QCOMPARE(p.provider.getDefaultActions(), (QList<Action::Id> { Action::VideoCall, Action::Chat }));
        QVERIFY(p.provider.triggerDefaultAction());
        QCOMPARE(triggeredId, int(Action::Chat));
        // The two records are the Call from above and this Chat; the refused trigger with foreign
        // data left none.
        QCOMPARE(fixture.server()->recorder()->requests(QStringLiteral("action triggered")).size(), 2);
    }

    void aCallDuringACallWaitsForConfirmation()
    {
        Fixture::SessionFixture fixture;
        ProviderUnderTest p(fixture.session());
        OfferingSource source(QStringLiteral("+4930111"), { Action::Call, Action::Chat, Action::Webcollab });
        p.provider.setAcceptedActions({ Action::Call, Action::Chat, Action::Webcollab }, true);
        p.provider.setActionSource(&source);
        CommsSessionWatcherEnabler watcher;
        p.provider.registerActionEnabler(&watcher);
        watcher.setActiveCallCount(1);
        fixture.server()->recorder()->clear();
        auto triggered = Fixture::countEmissions(&p.provider, &Provider::actionTriggered);
        // Holds a copy of the data, because the signal passes a reference and the test uses the
        // data after the handler has returned.
        ActionData asked;
        Action* askedFor = nullptr;
        connect(
            &p.provider, &Provider::actionConfirmationRequired, this, [&](Action& action, ActionData& data, Source&) {
                askedFor = &action;
                asked = data;
            });

        // True here means that the request was taken up, not that the action ran: the confirmation
        // signal is sent, but nothing is announced as triggered or recorded.
        QVERIFY(p.provider.triggerAction(Action::Call));
        QCOMPARE(askedFor, p.provider.getActionById(Action::Call));
        QCOMPARE(*triggered, 0);
        QVERIFY(fixture.server()->recorder()->requests().isEmpty());
        // The data is marked as confirmed before it is handed out. Handing it back unchanged is
        // therefore the user's consent, and dropping it cancels the action.
        QCOMPARE(asked.getConfirmState(), int(ActionData::Confirmed));

        // The user agreed: the handed data runs the action without asking again.
        askedFor = nullptr;
        // askedFor was cleared just before, so it staying null proves that the confirmed data did
        // not lead to a second question.
        QVERIFY(p.provider.getActionById(Action::Call)->trigger(asked));
        QVERIFY(!askedFor);
        QCOMPARE(*triggered, 1);
        QCOMPARE(fixture.server()->recorder()->requests(QStringLiteral("action triggered")).size(), 1);

        // A chat needs no confirmation; a share does only while another share runs.
        QVERIFY(p.provider.triggerAction(Action::Chat));
        // The running call does not matter to a share, and no share is active yet, so it runs at
        // once. The count of 3 is made up of the confirmed Call, the Chat and this share.
        QVERIFY(p.provider.triggerAction(Action::Webcollab));
        QCOMPARE(*triggered, 3);
        watcher.setActiveShareCount(1);
        // With one share active, the same action asks first: the call still returns true, but the
        // count stays at 3 and askedFor, null until now, names the share.
        QVERIFY(p.provider.triggerAction(Action::Webcollab));
        QCOMPARE(*triggered, 3);
        QCOMPARE(int(askedFor->getId()), int(Action::Webcollab));
    }

    void theSessionLimitStopsNewCommunications()
    {
        ProviderUnderTest p;
        OfferingSource source(QStringLiteral("ann"), { Action::Call, Action::Chat, Action::ViewProfile });
        p.provider.setAcceptedActions({ Action::Call, Action::Chat, Action::ViewProfile }, true);
        p.provider.setActionSource(&source);
        // The argument is the limit: at most two sessions at the same time.
        CommsSessionWatcherEnabler watcher(2);
        p.provider.registerActionEnabler(&watcher);
        QSignalSpy exceeded(&watcher, &CommsSessionWatcherEnabler::commsSessionsLimitExceeded);
        auto announced = Fixture::countEmissions(&watcher, &Enabler::enable);

        watcher.setSessionCount(1);
        QVERIFY(p.provider.getActionById(Action::Call)->isEnabled());
        // The limit is reached, not passed, and that already blocks Call and Chat, since one more
        // would make three. Viewing a profile opens no communication and stays enabled.
        watcher.setSessionCount(2);
        QVERIFY(!p.provider.getActionById(Action::Call)->isEnabled());
        QVERIFY(!p.provider.getActionById(Action::Chat)->isEnabled());
        QVERIFY(p.provider.getActionById(Action::ViewProfile)->isEnabled());
        QVERIFY(!watcher.isEnabled(Action::Call));
        QCOMPARE(exceeded.count(), 0);
        // The signal for exceeding the limit comes only above it: none at 2, one at 3. The actions
        // are already off, so their state is not announced again.
        watcher.setSessionCount(3);
        QCOMPARE(exceeded.count(), 1);
        watcher.setSessionCount(1);
        QVERIFY(p.provider.getActionById(Action::Call)->isEnabled());
        // Announcements follow the change between free and full, not each new count. Going through
        // 1, 2, 3 and 1 sessions gives one at 2 and one on the return to 1.
        QCOMPARE(*announced, 2); // full, then free again
    }
};

// Unlike the link handler test, this one needs a GUI application, because it creates menu actions.
QTEST_MAIN(TestActionsProvider)
#include "tst_actions_provider.moc"
