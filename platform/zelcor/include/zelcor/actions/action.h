#pragma once
// One action the core library offers on a contact or session.

#include <QObject>

namespace Zelcor {
namespace Actions {

class Action : public QObject
{
    Q_OBJECT
public:
    explicit Action(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Actions
} // namespace Zelcor
