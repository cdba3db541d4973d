#pragma once
// The program's own sounds, in the resources under ":/sounds".

#include <QString>

namespace Utils {
namespace Sounds {
namespace Files {

inline const QString RingSignalList = QStringLiteral(":/sounds/ring_signals.xml");
inline const QString Calling = QStringLiteral(":/sounds/calling.wav");
inline const QString CallWaiting = QStringLiteral(":/sounds/call_waiting.wav");
inline const QString IncomingMessage = QStringLiteral(":/sounds/incoming_message.wav");
// What rings when the ring list names no usable default.
inline const QString BuiltInIncomingRing = QStringLiteral(":/sounds/ringing.wav");
inline const QString BuiltInBusyLampRing = QStringLiteral(":/sounds/digital2.wav");

} // namespace Files
} // namespace Sounds
} // namespace Utils
