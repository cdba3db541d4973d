#pragma once
// The chat rooms of the session.

#include <QObject>

namespace Zelcor {
namespace Models {

class ChatRoomsModel : public QObject
{
    Q_OBJECT
public:
    explicit ChatRoomsModel(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Models
} // namespace Zelcor
