#pragma once
// The security classification of calls.

#include <QObject>

namespace Zelcor {
namespace Controllers {

class SecurityClassificationController : public QObject
{
    Q_OBJECT
public:
    explicit SecurityClassificationController(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Controllers
} // namespace Zelcor
