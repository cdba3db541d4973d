// Enabled and visible states voted by several voters: the two rules, voters that go, chains of
// enablers, and actions driven by the result.

#include "Utils/Menu/Model/aggregation_enabler.h"
#include "log_file.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::AggregationEnabler;
using Utils::AggregationVoter;

// An enabler is driven either directly, with any QObject as the sender that identifies a vote, or
// through an AggregationVoter registered with it. Nothing is waited for: a result and its signals
// are there when the voting call returns.
class TestAggregationEnabler : public QObject
{
    Q_OBJECT

private slots:
    void votesDecide_data()
    {
        QTest::addColumn<bool>("allMustAgree");
        QTest::addColumn<QList<bool>>("votes");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        // Nobody voting means yes for both states, so a fresh enabler holds nothing back.
        QTest::newRow("no votes") << true << QList<bool>() << true << true;
        QTest::newRow("one false") << true << QList<bool> { false } << false << false;
        QTest::newRow("mixed, all must agree") << true << QList<bool> { true, false } << false << false;
        // Visibility always needs every voter, whatever the enabled rule.
        QTest::newRow("mixed, any will do") << false << QList<bool> { true, false } << true << false;
        // One true vote would be enough under this rule; here there is none.
        QTest::newRow("all false, any will do") << false << QList<bool> { false, false } << false << false;
    }
    void votesDecide()
    {
        QFETCH(bool, allMustAgree);
        QFETCH(QList<bool>, votes);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        AggregationEnabler enabler(allMustAgree, nullptr);
        // Held by pointer, because a growing vector would have to move its elements and a QObject
        // can be neither copied nor moved.
        std::vector<std::unique_ptr<QObject>> voters;
        for (bool vote : votes) {
            voters.push_back(std::make_unique<QObject>());
            enabler.setEnabledBySender(vote, voters.back().get());
            enabler.setVisibleBySender(vote, voters.back().get());
        }
        QCOMPARE(enabler.isEnabled(), enabled);
        QCOMPARE(enabler.isVisible(), visible);

        // Voters that go take their votes along.
        voters.clear();
        // Back to the case without votes. In the row with two false votes, either one staying
        // behind would keep the result false.
        QVERIFY(enabler.isEnabled());
        QVERIFY(enabler.isVisible());
    }

    void signalsFollowChangesOnly()
    {
        AggregationEnabler enabler(true, nullptr);
        QSignalSpy enabled(&enabler, &AggregationEnabler::enabled);
        QSignalSpy disabled(&enabler, &AggregationEnabler::disabled);
        QSignalSpy hidden(&enabler, &AggregationEnabler::hidden);
        auto voter = std::make_unique<QObject>();
        enabler.setEnabledBySender(false, voter.get());
        // Same sender, same value: the result stays false, so the spies below still count one
        // emission.
        enabler.setEnabledBySender(false, voter.get());
        QCOMPARE(enabled.count(), 1);
        // Both signals report the same change, disabled with the negated value: enabled(false)
        // goes with disabled(true).
        QCOMPARE(enabled.last().at(0).toBool(), false);
        QCOMPARE(disabled.last().at(0).toBool(), true);
        QCOMPARE(hidden.count(), 0);

        // The only false vote leaves with its voter, and that change is announced like a cast one.
        voter.reset();
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(enabled.last().at(0).toBool(), true);
        QCOMPARE(disabled.last().at(0).toBool(), false);

        TestSupport::LogFile log;
        // Without a sender there is nobody to hold the vote, so it is logged and the false does
        // not count.
        enabler.setEnabledBySender(false, nullptr);
        QVERIFY(enabler.isEnabled());
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 1);
    }

    void votersCastIntoTheirRegistrations()
    {
        AggregationEnabler enabler(true, nullptr);
        AggregationVoter visibleOnly;
        visibleOnly.setVisible(false);
        // The voter already holds false; registering casts it at once.
        visibleOnly.addAggregator(&enabler, AggregationVoter::VoteVisible);
        QVERIFY(!enabler.isVisible());
        QVERIFY(enabler.isEnabled());
        // Registered for visibility only, so this vote stays with the voter.
        visibleOnly.setEnabled(false);
        QVERIFY(enabler.isEnabled());

        // Leaving takes the vote back although the voter lives on and still holds false.
        visibleOnly.removeAggregator(&enabler);
        QVERIFY(enabler.isVisible());

        // A voter made on an enabler votes both, starting with true.
        auto* both = new AggregationVoter(&enabler);
        QVERIFY(enabler.isVisible());
        both->setVisible(false);
        QVERIFY(!enabler.isVisible());
        both->setVisible(true);
        QVERIFY(enabler.isVisible());
        both->setEnabled(false);
        QVERIFY(!enabler.isEnabled());
    }

    void voterOutlivingItsEnablerVotesNowhere()
    {
        AggregationVoter voter;
        {
            AggregationEnabler enabler(true, nullptr);
            voter.addAggregator(&enabler, AggregationVoter::VoteBoth);
        }
        // Nothing is left to compare: the test passes if both calls return without touching the
        // destroyed enabler.
        voter.setEnabled(false);
        voter.setVisible(false);
    }

    void chainedEnablersAgree()
    {
        AggregationEnabler upstream(true, nullptr);
        AggregationEnabler downstream(true, nullptr);
        upstream.aggregate(&downstream);
        QObject other;
        upstream.setEnabledBySender(false, &other);
        QVERIFY(!downstream.isEnabled());
        // This vote stands beside the one from upstream and does not replace it, although both
        // calls name the same sender: false and true give false.
        downstream.setEnabledBySender(true, &other);
        QVERIFY(!downstream.isEnabled());
        upstream.setEnabledBySender(true, &other);
        QVERIFY(downstream.isEnabled());

        // Chaining an enabler to itself or to null is refused, with one record each.
        TestSupport::LogFile log;
        upstream.aggregate(&upstream);
        upstream.aggregate(static_cast<AggregationEnabler*>(nullptr));
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 2);
    }

    void actionParentFollowsTheResult()
    {
        QAction action(nullptr);
        // The action given as parent takes on the result without any connection made here.
        auto* enabler = new AggregationEnabler(true, &action);
        QObject voter;
        enabler->setEnabledBySender(false, &voter);
        enabler->setVisibleBySender(false, &voter);
        QVERIFY(!action.isEnabled());
        QVERIFY(!action.isVisible());

        QMenu menu;
        QObject menuVoter;
        auto* menuEnabler = new AggregationEnabler(true, &menu);
        menuEnabler->setEnabledBySender(false, &menuVoter);
        // A menu is switched through menuAction(), the action that stands for it in a parent menu
        // or bar.
        QVERIFY(!menu.menuAction()->isEnabled());
    }
};

QTEST_MAIN(TestAggregationEnabler)
#include "tst_aggregation_enabler.moc"
