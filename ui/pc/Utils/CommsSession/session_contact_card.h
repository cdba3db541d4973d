#pragma once
// The contact card of a session, shown in its info pane: the session's party, or a participant
// whose profile the user opened. Its mode opens the info pane (and may title the tab); closing
// it closes the pane, or the session when the card was all it showed.

#include "zelcor/contacts/icontact.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QObject>
#include <QPointer>

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;
class ContactCardData;

class SessionContactCard : public QObject
{
    Q_OBJECT
public:
    // `uiData` shows the card's pane and is this object's parent.
    SessionContactCard(CommunicationSessionUiData* uiData, Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* factory);

    ContactCardData* data() const { return m_Data; }
    void setContact(Zelcor::Contacts::IContact* contact);
    // The card's mode (0: no card); the window's help context tells the card's modes apart.
    int mode() const;
    void setMode(Zelcor::Utils::ContactCardModes::Mode mode);
    QString contactName() const;
    // A participant's profile: shown in the pane while the session has something going on.
    void showParticipant(Zelcor::Contacts::ContactPtr contact, Zelcor::Utils::ContactCardModes::Mode mode);

public slots:
    void close();

signals:
    // The session's window comes to the front for the card.
    void showWindowRequested();

private:
    CommunicationSessionUiData* m_UiData;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    ContactCardData* m_Data;
};

} // namespace Utils
