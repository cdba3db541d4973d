#pragma once
// One communication session: call, chat or meeting.

#include <QObject>

namespace Zelcor {
namespace Controllers {

class CommunicationSession : public QObject
{
    Q_OBJECT
public:
    explicit CommunicationSession(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Controllers
} // namespace Zelcor
