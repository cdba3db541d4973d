#pragma once
// The notice that the user was dismissed from a session's chat, share or meeting. One window
// serves: a later dismissal updates it. The session's chat and share end with the dismissal.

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

class SessionDismissalNotice : public QObject
{
    Q_OBJECT
public:
    SessionDismissalNotice(
        Zelcor::Controllers::CommunicationSession* session, Providers::Factory* factory, QObject* parent = nullptr);

    // The dismissal window of two steps: made once (false when one is open), then shown.
    bool createDismissedDialog(const QString& title, const QString& text);
    void handleDismissedFromSession();

public slots:
    // `whereState`: 1 the chat, 4 the share, 15 the meeting.
    void onDismissed(uint whereState, const QString& dismisserName);

private:
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<Dialogs::MessageWindow> m_DismissedDialog;
};

} // namespace Utils
