#pragma once
// The user interface of a meeting guest's meeting (run mode 4 has no communications window
// manager): the meeting's communication session gets its UI data, one communications window,
// error banners and the ringback; when the communication session goes, the meeting session is
// stopped. A second communication session replaces the first one's window.

#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Providers {
class Factory;
}

namespace Models {
class ErrorInfoModel;
}

namespace QML {
class CommunicationsWindow;
}

namespace Utils {
class CommunicationSessionUiData;
namespace Sounds {
class TemporaryFilePlayer;
}

namespace LiveMeeting {

class CommsWindowHelper : public QObject
{
    Q_OBJECT
public:
    // The session state bits the helper follows.
    static constexpr uint ChatBit = 1;
    static constexpr uint CallBit = 2;

    CommsWindowHelper(
        Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* factory, QObject* parent = nullptr);
    ~CommsWindowHelper() override;

    // The meeting's window while it exists.
    QML::CommunicationsWindow* window() const;
    CommunicationSessionUiData* uiData() const;
    Sounds::TemporaryFilePlayer* ringback() const { return m_OutgoingSound; }

public slots:
    void commsSessionCreated(
        Zelcor::Controllers::CommunicationSession* session, bool incoming, Zelcor::Utils::ContactCardModes::Mode mode);
    void sessionStateChanged(
        Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);
    void sessionDestroyed();
    void callStateChanged(Zelcor::MediaEngine::CallBasePtr* call);
    void videoStateChanged(Zelcor::MediaEngine::CallBasePtr* call);

private:
    // Deletes the window and UI data of an earlier communication session.
    void releaseSessionUi();
    void createWindow();
    void followMeetingName();
    static bool showsOwnVideo(const Zelcor::MediaEngine::CallBasePtr* call);

    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Providers::Factory> m_Factory;
    QPointer<CommunicationSessionUiData> m_UiData;
    QPointer<QML::CommunicationsWindow> m_Window;
    Sounds::TemporaryFilePlayer* m_OutgoingSound = nullptr;
    QPointer<Models::ErrorInfoModel> m_ErrorInfoModel;
};

} // namespace LiveMeeting
} // namespace Utils
