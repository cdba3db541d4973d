#pragma once
// One entry of the history timeline.

#include <QObject>

namespace Zelcor {
namespace Models {

class TimelineEntry : public QObject
{
    Q_OBJECT
public:
    explicit TimelineEntry(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Models
} // namespace Zelcor
