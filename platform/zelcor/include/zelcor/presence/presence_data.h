#pragma once
// The presence of one contact.

#include <QObject>

namespace Zelcor {
namespace Presence {

class PresenceData : public QObject
{
    Q_OBJECT
public:
    explicit PresenceData(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Presence
} // namespace Zelcor
