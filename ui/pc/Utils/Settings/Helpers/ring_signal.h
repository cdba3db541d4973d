#pragma once
// One row of the ring list (":/sounds/ring_signals.xml") and the choices a ring-signal drop-down
// offers.

#include <QList>
#include <QPair>
#include <QString>

namespace Utils {
namespace Settings {
namespace Helpers {

struct RingSignal
{
    QString description;
    QString file;
    // The row rings for incoming calls when the user chose nothing ("default").
    bool isDefault = false;
    // The row rings for team-line calls when the user chose nothing ("defaultTeamTelephony").
    bool isDefaultTeamTelephony = false;
};

// A drop-down choice: the description shown, and the file it stands for.
using RingSignalChoice = QPair<QString, QString>;
using RingSignalChoices = QList<RingSignalChoice>;

} // namespace Helpers
} // namespace Settings
} // namespace Utils
