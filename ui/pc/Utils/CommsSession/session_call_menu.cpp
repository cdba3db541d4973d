// Utils::SessionCallMenu: the entries of a session's call menu and their pictures.

#include "Utils/CommsSession/session_call_menu.h"

#include "Providers/branded_image_provider.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QAction>
#include <QMenu>

namespace Utils {

namespace {

using MenuActions = Actions::CommunicationsWindowMenuActions;
using Zelcor::MediaEngine::CallBasePtr;

// The path prefix comes from the image provider on each call, so it is not stored here.
QString advancedCallIcon(const char* name)
{
    return Providers::BrandedImageProvider::instance()->pathPrefix()
        + QStringLiteral("windows/CommunicationsWindow/advanced_call/") + QLatin1String(name);
}

} // namespace

SessionCallMenu::SessionCallMenu(Zelcor::Controllers::CommunicationSession* session, MenuActions* actions)
    : m_Session(session)
    , m_MenuActions(actions)
{ }

// Null when there is nothing to show for the id, so callers must allow for it.
QObject* SessionCallMenu::action(int actionId) const
{
    ASSERT_RETURN_VALUE(m_MenuActions, nullptr);
    // Where a recording submenu exists it takes the place of the plain start entry, which is then
    // withheld.
    if (actionId == MenuActions::ActionCallRecordStart
        && m_MenuActions->getAction(MenuActions::ActionCallRecordSubmenu))
        return nullptr;
    return m_MenuActions->getAction(static_cast<MenuActions::ActionType>(actionId));
}

// Entries are recognised by identity with the actions the menu holds. Only the two recording
// entries have pictures; others get an empty path.
QString SessionCallMenu::actionIcon(QObject* action) const
{
    if (!action || !m_MenuActions)
        return QString();
    if (action == m_MenuActions->getAction(MenuActions::ActionCallRecordStop))
        return advancedCallIcon("stop_recording.png");
    if (action != m_MenuActions->getAction(MenuActions::ActionCallRecordStart))
        return QString();
    // The start entry doubles as pause and resume, so its picture follows the call's recording
    // state. Without a call it shows plain recording.
    const CallBasePtr* call = m_Session ? m_Session->getCall() : nullptr;
    if (!call)
        return advancedCallIcon("record_call.png");
    switch (call->getCallRecordingState()) {
    case CallBasePtr::Recording:
        return advancedCallIcon("pause_recording.png");
    case CallBasePtr::RecordingPaused:
        return advancedCallIcon("resume_recording.png");
    case CallBasePtr::RecordingUnavailable:
    case CallBasePtr::RecordingStopped:
        // Every call is recorded in mode 3: the entry can only pause.
        if (m_Session->getCallRecordMode() == CallBasePtr::RecordAlways)
            return advancedCallIcon("pause_recording.png");
        return advancedCallIcon("record_call.png");
    default:
        return advancedCallIcon("record_call.png");
    }
}

// Gives entries for the transfer, add-participants and recording ids, and an empty list for other
// ids.
QList<QObject*> SessionCallMenu::subMenu(int actionId) const
{
    QList<QObject*> entries;
    if (!m_MenuActions)
        return entries;
    if (actionId == MenuActions::ActionTransferCall || actionId == MenuActions::ActionAddParticipants) {
        const QList<QAction*> others = m_MenuActions->createCommunicationActions(
            m_Session.data(), static_cast<MenuActions::ActionType>(actionId), action(actionId));
        // With no other session to offer, the list stays empty rather than holding the "new" entry
        // alone.
        if (others.isEmpty())
            return entries;
        const MenuActions::ActionType newEntry = actionId == MenuActions::ActionTransferCall
            ? MenuActions::ActionTransferCallNew
            : MenuActions::ActionAddParticipantsNew;
        // The "new" entry goes first, so two other sessions make three entries.
        if (QAction* action = m_MenuActions->getAction(newEntry))
            entries.append(action);
        for (QAction* action : others)
            entries.append(action);
        return entries;
    }
    if (actionId == MenuActions::ActionCallRecordSubmenu) {
        const QAction* holder = m_MenuActions->getAction(MenuActions::ActionCallRecordSubmenu);
        // The recording entries are read from the menu attached to the submenu action; without
        // that menu the list is empty.
        if (holder && holder->menu()) {
            for (QAction* action : holder->menu()->actions())
                entries.append(action);
        }
    }
    return entries;
}

} // namespace Utils
