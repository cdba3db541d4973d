#pragma once
// The approval states of a moderated room.

#include <QObject>

namespace Zelcor {
namespace Controllers {

class RoomApprovalState : public QObject
{
    Q_OBJECT
public:
    explicit RoomApprovalState(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Controllers
} // namespace Zelcor
