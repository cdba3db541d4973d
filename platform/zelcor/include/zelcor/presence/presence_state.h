#pragma once
// The presence states of instant messaging and presence.

#include <QObject>

namespace Zelcor {
namespace Presence {

class PresenceState : public QObject
{
    Q_OBJECT
public:
    explicit PresenceState(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Presence
} // namespace Zelcor
