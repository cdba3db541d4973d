#pragma once
// The actions that act on one communication session: end it, mute, hold, transfer, conference,
// park, record, delete its chat history, edit its room, invite to My Room, show, close or hide its
// tab or window, keep the window on top, open the remote party's information page. Each action is
// kept under its ActionType; menus, the menu bar and QML reach it by that number. Which actions
// exist is decided once, at construction; their enabled, visible and text state follows the
// session from then on. The lists of other sessions to transfer to or conference with are built
// on demand.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

namespace QML {
class Window;
}
namespace Qor {
namespace Sip {
class UriPtr;
}
} // namespace Qor
namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;

namespace Actions {

class CommunicationsWindowMenuActions : public QObject
{
    Q_OBJECT
public:
    enum ActionType {
        ActionInvalid = -1,
        ActionEndCommunications = 0,
        ActionInviteToMyRoom = 1,
        ActionMuteMic = 2,
        ActionHoldCall = 3,
        ActionTransferCall = 4,
        ActionTransferCallNew = 5,
        ActionAddParticipants = 6,
        ActionAddParticipantsNew = 7,
        ActionCallPark = 8,
        ActionCallRecordSubmenu = 9,
        ActionCallRecordStart = 10,
        ActionCallRecordStop = 11,
        ActionDeleteChatHistory = 12,
        ActionEditRoom = 13,
        ActionJoinRoom = 14,
        ActionInviteToMyRoomOne2OneSession = 15,
        ActionJoinHangout = 16,
        ActionViewProfile = 17,
        ActionAddContact = 18,
        ActionEditProfile = 19,
        ActionOpenTabOrWindow = 20,
        ActionCloseTabOrWindow = 21,
        ActionHideAudioOnlyWindow = 22,
        ActionAlwaysOnTop = 23,
        ActionWebPop = 24
    };
    Q_ENUM(ActionType)

    // The custom action codes the controller's handleCommsCustomActions reads from an action's data.
    enum CustomActionCode { ConferenceCode = 33, TransferCode = 34, MergeCode = 40 };

    CommunicationsWindowMenuActions(Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
        Zelcor::Controllers::CommsSessionController* controller, CommunicationSessionUiData* uiData,
        QObject* parent = nullptr);
    ~CommunicationsWindowMenuActions() override;

    // The action of that type; null when there is none.
    QAction* getAction(ActionType type) const;
    CommunicationSessionUiData* getCommsSessionUiData() const { return m_CommsSessionUiData; }
    // The text an action of that type carries now; empty for types without text.
    QString getActionText(ActionType type) const;
    // "Utils::Actions::CommunicationsWindowMenuActions::ActionType(ActionHoldCall)", for logs.
    static QString typeLogText(int type);

    // The always-on-top action of the communications window that shows the session.
    void addAlwaysOnTopAction(QML::Window* commsWindow);
    void removeAlwaysOnTopAction();

    // Follows the session's call from now on (a call of the session started or was answered).
    void activateCall();

    // The other sessions this session's call can be transferred to (type 4) or conferenced with
    // (type 6); any other type lists every other session. The actions belong to `parent`.
    QList<QAction*> createCommunicationActions(
        Zelcor::Controllers::CommunicationSession* session, ActionType type, QObject* parent);
    // The "Transfer to" and "Conference with" menus (type -1 for both) for a popup menu: the
    // menu actions themselves (asSubmenu) or the entries of the menus.
    QList<QAction*> getActions(
        QWidget* parent, Zelcor::Controllers::CommunicationSession* session, ActionType type, bool asSubmenu);

    bool event(QEvent* event) override;

public slots:
    void sessionStateChanged(
        Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);
    void refreshChatSpecificActions();
    void refreshCallSpecificActions();
    void refreshContactSpecificActions();
    void refreshEndCommsAction();
    void setActionTexts();
    void holdTriggered();
    void muteMicrophoneTriggered();
    void endCommunicationsTriggered();
    void onUiShowModeChanged();

private:
    Zelcor::Controllers::CommunicationSession* session() const { return m_Session.data(); }
    bool configFlag(int id) const;
    bool isBroadcastChat() const;
    bool isEditableRoom() const;
    QAction* addAction(ActionType type);
    void createActions();
    void createCallActions();
    void createChatActions(bool broadcast);
    void addCallRecordingActions();
    void connectSessionSignals();
    void setEnabled(ActionType type, bool enabled);
    void setText(ActionType type);
    QString recordStartText() const;
    QList<QAction*> createExecutiveTransferActions(
        Zelcor::Controllers::CommunicationSession* session, const Qor::Sip::UriPtr& divertingUri, QObject* parent);
    QAction* createTargetAction(Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Controllers::CommunicationSession* other, ActionType type, QObject* parent);
    bool allowsNewConference(Zelcor::Controllers::CommunicationSession* session) const;

    CommunicationSessionUiData* m_CommsSessionUiData;
    QMap<ActionType, QAction*> m_Actions;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Zelcor::Controllers::CommsSessionController> m_CommsController;
};

} // namespace Actions
} // namespace Utils
