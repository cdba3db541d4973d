#pragma once
// One web-collaboration (screen share) of a session.

#include <QObject>

namespace Zelcor {
namespace Webcollab {

class WebcollabNew : public QObject
{
    Q_OBJECT
public:
    explicit WebcollabNew(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Webcollab
} // namespace Zelcor
