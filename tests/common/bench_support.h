#pragma once
// What the benchmarks that start programs share: folders of their own per start, a display, and
// the median of their figures.

#include "xvfb_display.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <memory>

namespace TestSupport {

// The environment of a program started with HOME and the XDG folders below `root` (made here),
// the web engine's sandbox off, on `display` (xcb) or, when empty, on the offscreen platform.
QProcessEnvironment isolatedEnvironment(const QString& root, const QString& display);
// $DISPLAY when set, else an Xvfb of its own kept in `xvfb`; empty when there is neither.
QString benchmarkDisplay(std::unique_ptr<XvfbDisplay>& xvfb);
// Runs the thread's events until `done` holds, sleeping only while no event is due, as the
// program's own event loop does; false when `timeoutMs` passed first. (QTest::qWaitFor sleeps
// 10 ms between rounds, which delays every round trip the program makes meanwhile.)
bool runEventsUntil(const std::function<bool()>& done, int timeoutMs);
// The median of the values, -1 (a failed run) left out; -1 when nothing is left.
qint64 median(QList<qint64> values);

} // namespace TestSupport
