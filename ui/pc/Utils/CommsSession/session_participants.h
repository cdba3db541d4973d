#pragma once
// The participants of a session for its views: grouped and sorted (with a selection), sorted
// without groups, and the actions of the participant menus. The lists sort by the user's choice
// of first or last name and follow it. Also the user's own unmute and the presence of the
// session's one-to-one contact.

#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Models {
class CommsSessionParticipants;
class CommsSessionParticipantsSort;
class GroupedParticipants;
class SelectionHandler;
} // namespace Models
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

namespace Actions {
class ParticipantMenuActions;
}
class CommunicationSessionUiData;
class ParticipantSelectionHandler;

class SessionParticipants : public QObject
{
    Q_OBJECT
public:
    // `uiData` shows the session, gets the menus' requests and is this object's parent.
    SessionParticipants(CommunicationSessionUiData* uiData, Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* factory);

    // Shows these participants (the session's, once); null changes nothing.
    void setParticipants(Zelcor::Models::CommsSessionParticipants* participants);
    QAbstractItemModel* participantsModel() const;
    QAbstractItemModel* groupedParticipantsModel() const;
    QAbstractItemModel* participantsSortedNoGroup() const;
    Zelcor::Models::GroupedParticipants* groupedParticipants() const { return m_GroupedParticipants; }
    ParticipantSelectionHandler* selectionHandler() const { return m_ParticipantSelectionHandler; }
    Actions::ParticipantMenuActions* actions() const { return m_ParticipantActions; }

    // Follows (or stops following) the presence of the session's one-to-one contact.
    void setSessionContactToPresenceController(bool add);

public slots:
    void primarySortFieldChanged();
    // Bridge conferences unmute the caller on "*1".
    void unmuteSelf();

signals:
    void participantsChanged();
    void groupedParticipantsChanged();
    void participantsSortedNoGroupChanged();

private:
    CommunicationSessionUiData* m_UiData;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    Zelcor::Models::CommsSessionParticipantsSort* m_ParticipantsSort = nullptr;
    Zelcor::Models::SelectionHandler* m_Participants = nullptr;
    Zelcor::Models::GroupedParticipants* m_GroupedParticipants = nullptr;
    Zelcor::Models::CommsSessionParticipantsSort* m_ParticipantsSortedNoGroup = nullptr;
    ParticipantSelectionHandler* m_ParticipantSelectionHandler = nullptr;
    Actions::ParticipantMenuActions* m_ParticipantActions = nullptr;
};

} // namespace Utils
