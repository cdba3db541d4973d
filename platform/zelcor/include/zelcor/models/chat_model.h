#pragma once
// The chat conversations of the session.

#include <QObject>

namespace Zelcor {
namespace Models {

class ChatModel : public QObject
{
    Q_OBJECT
public:
    explicit ChatModel(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Models
} // namespace Zelcor
