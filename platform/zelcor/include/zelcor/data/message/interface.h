#pragma once
// One chat message.

#include <QObject>

namespace Zelcor {
namespace Data {
namespace Message {

class Interface : public QObject
{
    Q_OBJECT
public:
    explicit Interface(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Message
} // namespace Data
} // namespace Zelcor
