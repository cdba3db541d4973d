#pragma once
// Whether closing a session's UI or quitting from it must be confirmed, the confirmation window
// with texts that fit the session, and what a confirmed close or quit does.

#include <QObject>
#include <QPointer>

namespace Dialogs {
class MessageWindow;
}
namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

namespace Utils {

class TabData;

class SessionCloseConfirmation : public QObject
{
    Q_OBJECT
public:
    // `tab` shows the session and is this object's parent.
    SessionCloseConfirmation(
        TabData* tab, Zelcor::Controllers::CommunicationSession* session, Providers::Factory* factory);
    ~SessionCloseConfirmation() override;

    // True when the session's UI may close without asking (see the rules in the source).
    bool canCloseWithoutConfirmation() const;
    bool isGroupOrRoomOwner() const;
    bool isShareInProgress() const;
    // The call runs through the user's phone (call kinds 2 and 5).
    bool isCallOfKind2Or5() const;
    QString text(bool liveMeeting, bool owner) const;
    // Opens the confirmation, or raises the open one; `quit`: confirming quits the application.
    void open(bool owner, bool quit);
    // True in the live-meeting variant while an update is available: closing then waits for it.
    bool checkLiveMeetingUpdate() const;
    bool isAlwaysOnTop() const;
    // Ends the chat and the share; a call through the user's phone goes on.
    void endAllButQviCall();
    // Quits unless a running call or share makes it ask first.
    void quit();

public slots:
    void onConfirmed();
    void onRejected();

private:
    // Triggers the application's Quit on the next turn of the event loop.
    static void triggerQuit();

    TabData* m_Tab;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<Dialogs::MessageWindow> m_Dialog;
};

} // namespace Utils
