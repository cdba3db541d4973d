/*
 * Builds the sections of the Services page and then answers for their items, using an item's text
 * id to pick its label, error, value or choices. Filling a section first binds the provider to the
 * session, because the section builders read the session and its state watchers from members.
 * Later reads come from members such as the ring signal, the forward numbers and the agent states,
 * and writes go back into them through setText(). A language change rebuilds the ring signal
 * choices and, where a call-centre handler exists, the agent states.
 */
#include "Utils/Settings/PageContentProviders/services/services_page_handler.h"

#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "Utils/Settings/Helpers/ring_signal_helper.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"
#include "Utils/string_helper.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/services/call_center_agent_handler.h"
#include "zelcor/services/call_center_agent_queue.h"
#include "zelcor/services/presence_rules_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QEvent>

namespace Utils {
namespace Settings {

ServicesPageHandler::ServicesPageHandler(QObject* parent)
    : PageContentProvider(parent)
{
    // Qt itself sends no LanguageChange event to a QObject that is neither a widget, a window nor
    // the application, so event() depends on this subscription.
    Utils::QObjectLanguageChange::Subscribe(this);
}

ServicesPageHandler::~ServicesPageHandler()
{
    // Deleted here, while the members of this class still exist, instead of later by the QObject
    // base as a child. The QPointer is null if the handler was never made or is already gone, and
    // deleting null does nothing.
    delete m_PresenceRulesHandler.data();
    deleteQueues();
}

void ServicesPageHandler::populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(section);
    // Runs before the switch because the builders use what it sets: the team telephony section
    // asserts m_SessionManager, and the presence rules section takes its enabled state from
    // m_XmppStateEnabler.
    initSection(config);
    switch (section->getType()) {
    case SettingsSectionType::Ostrel:
        populateOstrelSettings(section, itemParent);
        break;
    case SettingsSectionType::TeamTelephony:
        populateTeamTelephonySettings(section, itemParent);
        break;
    case SettingsSectionType::PresenceRules:
        populatePresenceRulesSettings(section, itemParent);
        break;
    case SettingsSectionType::Queues:
        populateQueuesSettings(section, itemParent);
        break;
    default:
        ASSERT_RETURN(false);
    }
}

void ServicesPageHandler::initSection(const SettingsConfig& config)
{
    Zelcor::Sessions::SessionManagerBase* session = config.session();
    ASSERT_RETURN(session);
    // Called again for each section of the page; with the same session the watchers from the first
    // call are kept.
    if (session == m_SessionManager)
        return;
    m_SessionManager = session;
    // For the first session both pointers are still null and nothing is logged. The logged text is
    // the condition that did not hold.
    if (m_XmppStateEnabler || m_NetworkEnabler) {
        LOG_ERROR << "!m_XmppStateEnabler && !m_NetworkEnabler"
                  << " failed";
    }
    // Both watchers are children of the provider and are held by QPointer, so users test them
    // before use.
    m_XmppStateEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EXmppSession, this);
    m_NetworkEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EQviSession, this);
}

void ServicesPageHandler::pageActiveChanged(bool active)
{
    // Stored before the requests, since sendPresenceRulesRequest() reads it: when the page is
    // left, that call sees false and returns without asking the server.
    m_PageActive = active;
    sendPresenceRulesRequest();
    sendCallCenterAgentDetailsRequest();
}

bool ServicesPageHandler::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The ring signal choices are finished strings kept in a member, so they must be built
        // again in the new language. Texts that go through tr() in the getters need no such step,
        // being translated on each call.
        refreshRingSignals();
        if (m_CallCenterAgentHandler)
            updateAgentStates();
    }
    // The base class still gets the event, whether or not it was a language change.
    return PageContentProvider::event(event);
}

QString ServicesPageHandler::getDescriptionText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    // These ids are known but have no label, so they are listed here to keep them away from the
    // assertion in the default branch. The last three and None differ in use: the drop-downs show
    // their content through getText(), while None serves items that only lay out others.
    case SettingsItemTextId::None:
    case SettingsItemTextId::ChooseSound:
    case SettingsItemTextId::QueuesStates:
    case SettingsItemTextId::QueuesLineAvailability:
        return QString();
    case SettingsItemTextId::EnableOstrel:
        return tr("Enable %1").arg(StringHelper::ostrelName(true));
    case SettingsItemTextId::LinkOstrelDesc:
        return tr("Go to %1 Settings to Enable Apps").arg(StringHelper::ostrelName(true));
    case SettingsItemTextId::LinkOstrel:
        return tr("%1 Settings").arg(StringHelper::ostrelName(true));
    case SettingsItemTextId::ShowTeamTelephonyWindow:
        return tr("Show window");
    case SettingsItemTextId::AlwaysOnTop:
        return tr("Set to be always on top");
    case SettingsItemTextId::OpenWhenTeamMemberRings:
        return tr("Open when a team member rings");
    case SettingsItemTextId::BringToFrontWhenLineRings:
        return tr("Bring to front when line rings");
    case SettingsItemTextId::AlwaysAskBeforeClosingWindow:
        return tr("Always ask before closing window");
    case SettingsItemTextId::ChooseSoundLabel:
        return tr("Ring signal for team member line");
    case SettingsItemTextId::ChooseSoundPlayButton:
        // The character is a right-pointing triangle, the usual play sign, so it is not passed to
        // translation.
        return QString(QChar(0x25BA));
    case SettingsItemTextId::PresenceRulesHelpText:
        return tr("You can choose actions to trigger when your availability changes. These automatic changes will "
                  "only happen if you have not set these actions manually elsewhere.");
    case SettingsItemTextId::PresenceRuleAvailable:
        return tr("Available");
    case SettingsItemTextId::PresenceRuleAway:
        return tr("Away");
    case SettingsItemTextId::PresenceRuleBusy:
        return tr("Busy");
    case SettingsItemTextId::PresenceRuleOffline:
        return tr("Offline");
    case SettingsItemTextId::PresenceRuleAvailableNoRules:
    case SettingsItemTextId::PresenceRuleAwayNoRules:
    case SettingsItemTextId::PresenceRuleBusyNoRules:
    case SettingsItemTextId::PresenceRuleOfflineNoRules:
        return tr("No rules");
    case SettingsItemTextId::PresenceRuleAvailableForwardTo:
    case SettingsItemTextId::PresenceRuleAwayForwardTo:
    case SettingsItemTextId::PresenceRuleBusyForwardTo:
    case SettingsItemTextId::PresenceRuleOfflineForwardTo:
        return tr("Forward to");
    // The number fields have both a label, given here, and a value, which getText() reads from
    // m_ForwardNumbers under the same id.
    case SettingsItemTextId::PresenceRuleAvailableForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleAwayForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleBusyForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleOfflineForwardToSetNumber:
        return tr("Set number");
    case SettingsItemTextId::PresenceRuleAvailableSilentAlertMode:
    case SettingsItemTextId::PresenceRuleAwaySilentAlertMode:
    case SettingsItemTextId::PresenceRuleBusySilentAlertMode:
    case SettingsItemTextId::PresenceRuleOfflineSilentAlertMode:
        return tr("Silent alert mode");
    case SettingsItemTextId::ShowQueuesWindow:
        return tr("Show Window");
    case SettingsItemTextId::NoQueuesAssigned:
        return tr("No queues assigned");
    case SettingsItemTextId::QueuesStatusText:
        return currentAgentStateDescription();
    case SettingsItemTextId::QueuesLineName:
        return queueLineName(item);
    default:
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

QString ServicesPageHandler::getErrorText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getErrorTextId()) {
    case SettingsItemTextId::PresenceRulesError:
        // Asks the handler at the time of the call, so the text describes the handler's current
        // error and is translated anew each time.
        return presenceRulesErrorText();
    case SettingsItemTextId::QueuesPublishFailed:
        // The second argument is the translation context within the class, part of the key under
        // which the translation is found; changing it loses the existing translations.
        return tr("Error: There was an error saving your changes. Please try again later or contact your system "
                  "administrator",
            "ERROR");
    default:
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getErrorTextId());
        return QString();
    }
}

QString ServicesPageHandler::getText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::ChooseSound:
        return m_RingSignal;
    case SettingsItemTextId::PresenceRuleAvailableForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleAwayForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleBusyForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleOfflineForwardToSetNumber:
        // A field that has not been written yet has no entry, and value() then gives an empty
        // string.
        return m_ForwardNumbers.value(item.getTextId());
    case SettingsItemTextId::QueuesStates:
        // The index starts at -1 and the list can change under it, so both ends are checked. With
        // three states, 0 to 2 give a name, while -1 or 3 give an empty text.
        return m_SelectedAgentState >= 0 && m_SelectedAgentState < m_AgentStates.size()
            ? m_AgentStates.at(m_SelectedAgentState).name
            : QString();
    case SettingsItemTextId::QueuesLineAvailability: {
        const Zelcor::Services::CallCenterAgentQueue* queue = queueForItem(item);
        if (!queue)
            return QString();
        // The same two translated words as in getValues(), so the current value can be found among
        // the choices.
        return queue->getAvailable() ? tr("In") : tr("Out");
    }
    default:
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

bool ServicesPageHandler::setText(const SettingsItem& item, const QString& text)
{
    switch (item.getTextId()) {
    case SettingsItemTextId::ChooseSound:
        return chooseRingSignal(text);
    case SettingsItemTextId::PresenceRuleAvailableForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleAwayForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleBusyForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleOfflineForwardToSetNumber:
        // Only remembers the number. Sending is left to presenceRuleChanged(), which reads the
        // number from this table and not from the field.
        m_ForwardNumbers.insert(item.getTextId(), text);
        return true;
    case SettingsItemTextId::QueuesStates:
        return chooseAgentState(text);
    case SettingsItemTextId::QueuesLineAvailability:
        return chooseLineAvailability(item, text);
    default:
        textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
        return false;
    }
}

QStringList ServicesPageHandler::getValues(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::ChooseSound:
        return Helpers::RingSignalHelper::ringSignalDescriptions(m_RingSignals);
    case SettingsItemTextId::QueuesStates: {
        // Keeps the order of m_AgentStates, so a position in this list equals the index that
        // m_SelectedAgentState uses.
        QStringList names;
        for (const AgentState& state : m_AgentStates)
            names << state.name;
        return names;
    }
    case SettingsItemTextId::QueuesLineAvailability:
        // An item without a queue offers no choices, matching the empty value it gets from
        // getText().
        return queueForItem(item) ? QStringList { tr("In"), tr("Out") } : QStringList();
    default:
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
        return QStringList();
    }
}

} // namespace Settings
} // namespace Utils
