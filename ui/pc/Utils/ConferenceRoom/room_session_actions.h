#pragma once
// Gives every session of the meeting-room screen the actions its call screen asks for (a call, a
// video call): a provider over the session, made when the session comes and deleted just before
// it goes, so the session controls and the video question find the session's own actions.

#include <QObject>
#include <QPointer>

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
} // namespace Zelcor

namespace Utils {

class RoomSessionActions : public QObject
{
    Q_OBJECT
public:
    // Covers the sessions open now and those `controller` announces later.
    RoomSessionActions(
        Zelcor::Controllers::CommsSessionController* controller, Providers::Factory* factory, QObject* parent);
    ~RoomSessionActions() override;

private:
    void provide(Zelcor::Controllers::CommunicationSession* session);

    QPointer<Providers::Factory> m_Factory;
};

} // namespace Utils
