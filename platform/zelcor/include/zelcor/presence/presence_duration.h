#pragma once
// How long a presence state is kept.

#include <QObject>

namespace Zelcor {
namespace Presence {

class PresenceDuration : public QObject
{
    Q_OBJECT
public:
    explicit PresenceDuration(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Presence
} // namespace Zelcor
