#pragma once
// A location the user can publish with the presence.

#include <QObject>

namespace Zelcor {
namespace Controllers {

class MorvLocation : public QObject
{
    Q_OBJECT
public:
    explicit MorvLocation(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Controllers
} // namespace Zelcor
