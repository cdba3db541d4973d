#pragma once
// The call menu of a session's UI: its entries, the sub-menus of transfer, conference and
// recording, and the recording entry's picture as the call's recording state stands.

#include <QList>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

namespace Utils {

namespace Actions {
class CommunicationsWindowMenuActions;
}

class SessionCallMenu
{
public:
    SessionCallMenu(
        Zelcor::Controllers::CommunicationSession* session, Actions::CommunicationsWindowMenuActions* actions);

    // The menu action of that CommunicationsWindowMenuActions::ActionType; null without one, and
    // for the record start while the recording entries live in their sub-menu.
    QObject* action(int actionId) const;
    // The picture of a recording entry as the call's recording state stands; empty for others.
    QString actionIcon(QObject* action) const;
    // The entries under a call menu entry: the other communications to transfer to or conference
    // with (led by the "new" entry), or the recording entries; empty for the rest.
    QList<QObject*> subMenu(int actionId) const;

private:
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Actions::CommunicationsWindowMenuActions> m_MenuActions;
};

} // namespace Utils
