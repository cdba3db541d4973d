#pragma once
// The links of a history entry.

#include <QObject>

namespace Zelcor {
namespace Controllers {

class HistoryLinkItems : public QObject
{
    Q_OBJECT
public:
    explicit HistoryLinkItems(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Controllers
} // namespace Zelcor
