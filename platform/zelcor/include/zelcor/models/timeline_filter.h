#pragma once
// The filter of the history timeline.

#include <QObject>

namespace Zelcor {
namespace Models {

class TimelineFilter : public QObject
{
    Q_OBJECT
public:
    explicit TimelineFilter(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Models
} // namespace Zelcor
