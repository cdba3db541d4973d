#pragma once
// Runs what the program has queued until it is quiet: posted events, deferred deletes, due timers
// and every answer of the simulated service's clock, including the answers those answers ask for.
// It stands before a check that something did not happen, where a fixed wait used to:
//
//     driver->pushSomething(...);
//     QVERIFY(TestSupport::settle());
//     QCOMPARE(changed.count(), 0);
//
// A program timer with an interval of its own (a search delay, an animation) is not waited for:
// check what it does with QTRY_*.

namespace TestSupport {

// False, with a warning, when the clock still has answers after limitMs: a simulation that keeps
// asking for more never settles, and the test must not hang on it.
[[nodiscard]] bool settle(int limitMs = 5000);

} // namespace TestSupport
