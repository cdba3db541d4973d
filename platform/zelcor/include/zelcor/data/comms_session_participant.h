#pragma once
// One participant of a communication session.

#include <QObject>

namespace Zelcor {
namespace Data {

class CommsSessionParticipant : public QObject
{
    Q_OBJECT
public:
    explicit CommsSessionParticipant(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Data
} // namespace Zelcor
