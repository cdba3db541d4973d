#pragma once
// A signed-in demo session for the tests of a session's menu actions: calls placed, received,
// diverted and answered through the simulated server, chats started by the driver, and the UI
// data of a session with its actions.

#include "simulated_session.h"

#include "zelcor/controllers/chat_interface.h"
#include "zelcor/simulation/service_data.h"

#include <QString>

#include <functional>

#include <memory>

namespace Providers {
class Factory;
}
class NotificationManager;
namespace Utils {
class CommunicationSessionUiData;
class CommunicationsWindowManager;
} // namespace Utils
namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Configuration {
class Config;
}
namespace Simulation {
class Recorder;
}
} // namespace Zelcor

namespace Fixture {

// A chat of a kind the simulated server does not carry (a broadcast), for a session built by hand.
class BroadcastChat : public Zelcor::Controllers::ChatInterface
{
    Q_OBJECT
public:
    using ChatInterface::ChatInterface;
    Zelcor::Controllers::ChatType::Value getChatType() const override
    {
        return Zelcor::Controllers::ChatType::Broadcast;
    }
    bool isBroadcast() const override { return true; }
    bool isGroupChat() const override { return true; }
    bool isMultiUserRoom() const override { return false; }
    bool isOwner() const override { return true; }
    QString getRoomName() const override { return QString(); }
    QString getRoomId() const override { return QString(); }
    QString getTitle() const override { return QStringLiteral("Broadcast"); }
    QString getLatestMessageText() const override { return QString(); }
    QStringList getParticipantJids() const override { return {}; }

public slots:
    void requestRoomConfiguration() override { }
};

class SessionActions
{
public:
    // The demo account, its data changed by `edit` first.
    explicit SessionActions(const std::function<void(Zelcor::Simulation::ServiceData&)>& edit = {});
    ~SessionActions();
    // `withWindowManager`: a window manager makes every session's UI data, as in the program
    // (without showing any window).
    bool start(bool withWindowManager = false);

    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    Zelcor::Simulation::Driver* driver() const { return m_Simulated->driver(); }
    Zelcor::Simulation::Server* server() const { return m_Simulated->server(); }
    Zelcor::Simulation::Recorder* recorder() const;
    Zelcor::Controllers::CommsSessionController* comms() const;
    Zelcor::Configuration::Config* config() const;
    Providers::Factory* factory() const { return m_Factory.get(); }
    Utils::CommunicationsWindowManager* windowManager() const { return m_WindowManager.get(); }

    // A call the user places (call action type: 4 call, 6 from the user's phone), once answered;
    // null when it was not.
    Zelcor::Controllers::CommunicationSession* placeAnsweredCall(const QString& address, int callActionType = 4);
    // A call from a directory user (diverted from another one when given), once the user answered it.
    Zelcor::Controllers::CommunicationSession* answerCallFrom(
        const QString& fromId, const QString& divertedFromId = QString());
    // The session of a chat from a directory user, accepted by the user.
    Zelcor::Controllers::CommunicationSession* acceptChatFrom(const QString& fromId);
    // The session's UI data as the window manager makes it: its actions follow the call.
    std::unique_ptr<Utils::CommunicationSessionUiData> uiDataFor(Zelcor::Controllers::CommunicationSession* session);
    // Hangs up every call and ends every session.
    void endAll();

private:
    Zelcor::Controllers::CommunicationSession* waitForSession(const std::function<bool()>& offer);

    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;
    std::unique_ptr<NotificationManager> m_Notifications;
    std::unique_ptr<Utils::CommunicationsWindowManager> m_WindowManager;
    std::unique_ptr<Providers::Factory> m_Factory;
};

} // namespace Fixture
