#pragma once
// The presence rules of the account.

#include <QObject>

namespace Zelcor {
namespace Services {

class PresenceRulesHandler : public QObject
{
    Q_OBJECT
public:
    explicit PresenceRulesHandler(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Services
} // namespace Zelcor
