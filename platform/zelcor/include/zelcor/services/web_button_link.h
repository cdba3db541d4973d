#pragma once
// One web button link.

#include <QObject>

namespace Zelcor {
namespace Services {

class WebButtonLink : public QObject
{
    Q_OBJECT
public:
    explicit WebButtonLink(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Services
} // namespace Zelcor
