#pragma once
// One file transfer of a chat.

#include <QObject>

namespace Zelcor {
namespace Data {

class FTAdapter : public QObject
{
    Q_OBJECT
public:
    explicit FTAdapter(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Data
} // namespace Zelcor
