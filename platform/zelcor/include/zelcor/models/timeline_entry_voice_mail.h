#pragma once
// One voicemail entry of the history timeline.

#include <QObject>

namespace Zelcor {
namespace Models {

class TimelineEntryVoiceMail : public QObject
{
    Q_OBJECT
public:
    explicit TimelineEntryVoiceMail(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Models
} // namespace Zelcor
