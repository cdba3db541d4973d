/*
 * Opening the advanced dialog makes the recent-numbers model first and sets the shown flag second,
 * so the scene hears of the model before it is told to show the dialog. The session and the
 * presence helper are held by QPointer and may go earlier than this object, hence the checks
 * before use.
 */
#include "libqml/components/MainWindow/presence_dialogs.h"

#include "Models/recent_numbers_model.h"
#include "Utils/app_logging.h"
#include "Utils/presence_helper.h"
#include "zelcor/sessions/session_manager_base.h"

namespace QML {

PresenceDialogs::PresenceDialogs(
    Zelcor::Sessions::SessionManagerBase* session, Utils::PresenceHelper* presence, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Presence(presence)
{ }

void PresenceDialogs::setAdvancedShown(bool shown)
{
    if (m_AdvancedShown == shown)
        return;
    m_AdvancedShown = shown;
    emit advancedShownChanged(shown);
}

QAbstractItemModel* PresenceDialogs::recentNumbers() const
{
    return m_RecentNumbers;
}

void PresenceDialogs::openAdvanced()
{
    // The dialog's forwarding fields offer the recent numbers.
    if (!m_RecentNumbers && m_Session) {
        // Later openings reuse this model. Without a session the dialog still opens, with no
        // numbers, and the next opening tries again.
        m_RecentNumbers = new Models::RecentNumbersModel(m_Session->getSettings(), this);
        emit recentNumbersChanged();
    }
    setAdvancedShown(true);
}

void PresenceDialogs::addPresenceRulesEntry()
{
    if (!m_Presence)
        return;
    m_Presence->createConfigureAction();
    UNIQUE_CONNECT(m_Presence.data(), &Utils::PresenceHelper::configureActionTriggered, this,
        &PresenceDialogs::presenceRulesAsked);
}

} // namespace QML
