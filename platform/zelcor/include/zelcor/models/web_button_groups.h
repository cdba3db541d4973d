#pragma once
// The groups of web buttons the server configures.

#include <QObject>

namespace Zelcor {
namespace Models {

class WebButtonGroups : public QObject
{
    Q_OBJECT
public:
    explicit WebButtonGroups(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Models
} // namespace Zelcor
