/*
 * Runs the user's availability menu: a menu model is filled from two state tables, the entry
 * matching the own presence is checked, and a chosen entry is published or handed to the advanced
 * presence dialog. The native QMenu is a copy, rebuilt from the model when it opens and on a
 * language change. Whether an entry is enabled or visible is decided by votes in its
 * AggregationEnabler, where m_Voter carries the vote for the whole menu. createForSession() keeps
 * that vote in step with the session. The helper also shows the location dialog and resets its
 * location flags when the connection starts over.
 */
#include "Utils/presence_helper.h"

#include "Dialogs/location_publish.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_adapter.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "Utils/qobject_language_change.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"

#include <QEvent>
#include <QMenu>

namespace Utils {
namespace {

using Zelcor::Presence::PresenceState;
using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Sessions::SubSession;

constexpr int everyWindowContext = MenuBar::WindowContext::EAllContexts;
constexpr SessionStateWatcherEnabler::Type xmppWatcher = SessionStateWatcherEnabler::EXmppSession;

// One row of a state table. The text is not stored here, because availabilityText() supplies it
// again after each language change.
struct StateEntry
{
    int state;
    const char* icon;
};

const char* const presentIcon = "/presence/presence_present.png";
const char* const awayIcon = "/presence/presence_away.png";
const char* const busyIcon = "/presence/presence_busy.png";
const char* const inactiveIcon = "/presence/presence_inactive.png";

// The order of the rows is the order of the entries in the menu.
const QList<StateEntry>& standardStates()
{
    static const QList<StateEntry> states = {
        { PresenceState::Available, presentIcon },
        { PresenceState::ManualAway, awayIcon },
        { PresenceState::ManualBusy, busyIcon },
        { PresenceState::Offline, inactiveIcon },
    };
    return states;
}

// States added below the standard ones only when the personal assistant is enabled and its
// presence states are offered.
const QList<StateEntry>& assistantStates()
{
    static const QList<StateEntry> states = {
        { PresenceState::BusinessTrip, awayIcon },
        { PresenceState::GoneForDay, awayIcon },
        { PresenceState::Lunch, awayIcon },
        { PresenceState::Meeting, busyIcon },
        { PresenceState::OutOfOffice, awayIcon },
        { PresenceState::TemporarilyOut, awayIcon },
        { PresenceState::Training, busyIcon },
        { PresenceState::Unavailable, busyIcon },
        { PresenceState::Vacation, awayIcon },
    };
    return states;
}

// A missing session or configuration reads as "off", so callers need no null check of their own.
bool configured(const SessionManagerBase* session, int id)
{
    const Zelcor::Configuration::Config* config = session ? session->config() : nullptr;
    return config && config->value(id).toBool();
}

} // namespace

// Works without a session manager too: the menu is still built, with the optional parts left out,
// and the session's signals are not connected.
PresenceHelper::PresenceHelper(
    SessionManagerBase* sessionManager, Zelcor::Presence::PresenceData* presenceData, QObject* parent)
    : QObject(parent)
    , m_PresenceData(presenceData)
    , m_SessionManager(sessionManager)
    , m_UserSettings(new Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User, this))
    , m_Voter(new QObject(this))
{
    // connectItem may reach the menu store queued.
    qRegisterMetaType<SessionStateWatcherEnabler::Type>("Utils::SessionStateWatcherEnabler::Type");
    qRegisterMetaType<Menu::MenuItem*>("Utils::Menu::MenuItem*");
    LOG_DEBUG << "Construct";
    // Entries register with m_Voter while they are created, so the voter has to exist before this
    // call.
    createAvailabilityMenuModel();
    createLocationPublish();
    QObjectLanguageChange::Subscribe(this);

    Zelcor::Controllers::IPresenceController* controller
        = sessionManager ? sessionManager->presenceController() : nullptr;
    // Read once, at construction; it decides below whether sub-session changes are followed at
    // all.
    if (controller)
        m_UseSuperPresence = controller->useSuperPresence();
    else
        LOG_WARNING << "sm->presenceController() not initialized, check xmpp config!";
    if (!sessionManager)
        return;
    CHECKED_CONNECT(sessionManager, &SessionManagerBase::reconnectionStateChanged, this,
        &PresenceHelper::sessionReconnectionStateChanged);
    if (m_UseSuperPresence)
        CHECKED_CONNECT(sessionManager, &SessionManagerBase::subSessionStateChanged, this,
            &PresenceHelper::onSubSessionStateChanged);
}

PresenceHelper::~PresenceHelper()
{
    LOG_DEBUG << "Destruct.";
    delete m_LocationPublishDialog.data();
    delete m_SoapLocation;
    delete m_XmppLocation;
    // The native menu was created without a parent, so it is disposed of here. deleteLater() waits
    // for the event loop, so a menu still delivering a signal is not destroyed in the middle of
    // it.
    if (m_AvailabilityMenu)
        m_AvailabilityMenu->deleteLater();
}

// The menu is usable once chat is connected and the own initial presence has arrived, or whenever
// offline mode is on. Connected chat without the initial presence gives false; offline mode gives
// true even with chat down. Without a presence controller the answer is false.
bool PresenceHelper::availabilityMenuAllowed(const SessionManagerBase* session)
{
    const Zelcor::Controllers::IPresenceController* controller = session ? session->presenceController() : nullptr;
    if (!controller)
        return false;
    const SubSession* chat = session->getXmppSession();
    const bool chatUp = chat && chat->getState() == SubSession::Connected;
    const Zelcor::Presence::PresenceData* own = controller->getOwnPresence();
    return (chatUp && own && own->initialPresenceReceived()) || controller->getOfflineMode();
}

// Returns null when the session has no own presence data or presence is not configured, so the
// caller has to check. Otherwise the helper's menu vote follows the three signals that can change
// the answer of availabilityMenuAllowed().
PresenceHelper* PresenceHelper::createForSession(SessionManagerBase* session, QObject* parent)
{
    Zelcor::Controllers::IPresenceController* controller = session ? session->presenceController() : nullptr;
    Zelcor::Presence::PresenceData* own = controller ? controller->getOwnPresence() : nullptr;
    if (!own || !configured(session, Zelcor::Configuration::Ids::PresenceEnabled))
        return nullptr;
    auto* helper = new PresenceHelper(session, own, parent);
    // The session is captured as a guarded pointer: once it is gone the check receives null and
    // disables the menu. The helper is the receiver of the connections, so they end with it.
    const auto updateEnabled = [helper, session = QPointer<SessionManagerBase>(session)]() {
        helper->setAvailabilityMenuEnabled(availabilityMenuAllowed(session));
    };
    CHECKED_CONNECT(session, &SessionManagerBase::subSessionStateChanged, helper, updateEnabled);
    CHECKED_CONNECT(own, &Zelcor::Presence::PresenceData::initialPresenceReceivedChanged, helper, updateEnabled);
    CHECKED_CONNECT(controller, &Zelcor::Controllers::IPresenceController::offlineModeChanged, helper, updateEnabled);
    // The signals report changes only, so the state at creation has to be applied once by hand.
    updateEnabled();
    return helper;
}

Menu::MenuModel* PresenceHelper::getMenuModel() const
{
    return m_Menu ? m_Menu->getMenuModel() : nullptr;
}

// Builds the model from top to bottom: standard label, automatic entry, four standard states,
// configurable label, nine assistant states. With the assistant options on that makes 16 items;
// with only automatic presence offered there are 5, and with neither just the four states. It may
// run once per helper.
void PresenceHelper::createAvailabilityMenuModel()
{
    ASSERT_RETURN(!m_Menu);
    m_Menu = new Menu::MenuItem(this, everyWindowContext);
    m_Menu->setMenuModel(new Menu::MenuModel(m_Menu, everyWindowContext));

    const bool assistantOptions = configured(m_SessionManager, Zelcor::Configuration::Ids::PersonalAssistantEnabled)
        && configured(m_SessionManager, Zelcor::Configuration::Ids::AssistantPresenceOffered);
    if (assistantOptions) {
        m_StandardOptionsLabel = appendLabel();
        // Safe to dereference: assistantOptions is true only if configured() found a session
        // manager.
        if (Zelcor::Controllers::ExecutiveHandler* executive = m_SessionManager->getExecutiveHandler())
            CHECKED_CONNECT(executive, &Zelcor::Controllers::ExecutiveHandler::personalAssistantStatusReceived, this,
                &PresenceHelper::onPersonalAssistantStatusReceived);
    }

    if (configured(m_SessionManager, Zelcor::Configuration::Ids::PersonalAssistantEnabled)
        || configured(m_SessionManager, Zelcor::Configuration::Ids::AutomaticPresenceOffered)) {
        // Carries no state, so it is not checkable, and menuItemTriggered() recognises it by its
        // pointer.
        m_AutomaticItem = appendEntry(QStringLiteral("/presence/automatic_presence.png"), QVariant());
        // No key reaches this entry (the menu is a popup, not the window's menu bar): it shows none.
        emit connectItem(xmppWatcher, m_AutomaticItem);
    }
    for (const StateEntry& entry : standardStates())
        appendEntry(QLatin1String(entry.icon), entry.state);
    if (assistantOptions) {
        m_ConfigurableOptionsLabel = appendLabel();
        for (const StateEntry& entry : assistantStates())
            appendEntry(QLatin1String(entry.icon), entry.state);
    }

    m_AvailabilityMenu = new QMenu();
    if (m_PresenceData)
        CHECKED_CONNECT(m_PresenceData, &Zelcor::Presence::PresenceData::internalPresenceChanged, this,
            &PresenceHelper::updateCheckedEntries);
    // The native menu is filled from the model each time it opens, so it shows the entries' texts,
    // votes and check marks of that moment.
    CHECKED_CONNECT(m_AvailabilityMenu, &QMenu::aboutToShow, this, &PresenceHelper::rebuildAvailabilityMenu);
    CHECKED_CONNECT(getMenuModel(), &Menu::MenuModel::triggered, this, &PresenceHelper::menuItemTriggered);
    // Entries were created with empty texts; this call gives them their first ones. It also sets
    // the native menu's title, so that menu has to exist already.
    retranslate();
    updateCheckedEntries();
}

// Creates an entry whose enabled and visible flags are driven by its own aggregator. A valid
// `state` makes the entry checkable; labels and actions pass an invalid one. Registration comes
// last, so the first vote reaches the item through the connections made here.
Menu::MenuItem* PresenceHelper::appendEntry(const QString& iconSource, const QVariant& state)
{
    Menu::MenuItem* item = getMenuModel()->createMenuItem(QString());
    auto* aggregator = new AggregationEnabler(true, item);
    CHECKED_CONNECT(aggregator, &AggregationEnabler::enabled, item, &Menu::MenuItem::setIsEnabled);
    CHECKED_CONNECT(aggregator, &AggregationEnabler::visible, item, &Menu::MenuItem::setIsVisible);
    item->setIconSource(iconSource);
    item->setData(state);
    item->setIsCheckable(state.isValid());
    getMenuModel()->addMenuItem(item);
    registerWithVoter(item);
    return item;
}

Menu::MenuItem* PresenceHelper::appendLabel()
{
    Menu::MenuItem* label = appendEntry(QString(), QVariant());
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(label);
    // A label is never actionable, and shows only once the assistant's status says so.
    aggregator->setEnabledBySender(false, label);
    // Cast in the name of `this`, the same sender onPersonalAssistantStatusReceived() uses when it
    // turns the vote to true.
    aggregator->setVisibleBySender(false, this);
    return label;
}

// A new entry starts with the current menu vote, so one added later, such as the configure action,
// matches the entries already there.
void PresenceHelper::registerWithVoter(Menu::MenuItem* item)
{
    ASSERT_RETURN(m_Voter);
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(item);
    m_VotedAggregators.append(aggregator);
    aggregator->setEnabledBySender(m_MenuEnabled, m_Voter);
}

void PresenceHelper::setAvailabilityMenuEnabled(bool enabled)
{
    ASSERT_RETURN(m_Voter);
    // Remembered for entries created afterwards; the loop covers those that exist now and skips
    // aggregators that have been destroyed.
    m_MenuEnabled = enabled;
    for (const QPointer<AggregationEnabler>& aggregator : qAsConst(m_VotedAggregators)) {
        if (aggregator)
            aggregator->setEnabledBySender(enabled, m_Voter);
    }
}

void PresenceHelper::createConfigureAction()
{
    ASSERT_RETURN(m_Menu);
    // Tested before the separator is added, so a repeated call changes nothing.
    if (m_ConfigureItem)
        return;
    getMenuModel()->addSeparator();
    m_ConfigureItem = appendEntry(QString(), QVariant());
    // Set here because retranslate() already ran during construction, before this entry existed.
    m_ConfigureItem->setText(tr("Availability Rules"));
    emit connectItem(xmppWatcher, m_ConfigureItem);
}

void PresenceHelper::connectEnablersForAvailabilityMenu()
{
    ASSERT_RETURN(m_Menu);
    for (Menu::MenuItem* item : getMenuModel()->getMenuItems()) {
        // Available is left out, so this does not tie it to the chat session. Validity is tested
        // first because an entry without a state would convert to 0 and be read as one. The
        // automatic and configure entries are passed on where they are created.
        if (item->getData().isValid() && item->getData().toInt() != PresenceState::Available)
            emit connectItem(xmppWatcher, item);
    }
}

void PresenceHelper::onPersonalAssistantStatusReceived()
{
    const Zelcor::Controllers::ExecutiveHandler* executive
        = m_SessionManager ? m_SessionManager->getExecutiveHandler() : nullptr;
    // The labels exist only with the assistant options; without them, or while the status is off,
    // the menu stays as it is.
    if (!executive || !executive->getPersonalAssistantQVIStatus() || !m_StandardOptionsLabel
        || !m_ConfigurableOptionsLabel)
        return;
    for (Menu::MenuItem* label : { m_StandardOptionsLabel, m_ConfigurableOptionsLabel })
        MenuActionStore::getAggregator(label)->setVisibleBySender(true, this);
    // One separator above the configurable options, however often the status is reported.
    const int labelRow = getMenuModel()->indexOf(m_ConfigurableOptionsLabel);
    const Menu::MenuItem* above = labelRow > 0 ? getMenuModel()->getItemAt(labelRow - 1) : nullptr;
    // On the first report the label is at row 6 with a state entry above it, so a separator goes
    // in at 6 and the label moves to 7. The next report finds the separator at row 6 and adds
    // nothing.
    if (!above || !above->isSeparator())
        getMenuModel()->addSeparator(labelRow);
}

// Handles a chosen entry. The configure and automatic entries are told apart by pointer before the
// state is used, since they carry none and would read as 0. The remaining entries either open the
// advanced dialog or are published at once.
void PresenceHelper::menuItemTriggered(Menu::MenuItem* menuItem)
{
    FUNCTION_TRACE();
    const int state = menuItem ? menuItem->getData().toInt() : 0;
    if (!menuItem || !m_PresenceData) {
        LOG_ERROR << "menuItem && m_PresenceData failed. Returning from failed assertion";
    } else if (menuItem == m_ConfigureItem) {
        // menuItem is known to be non-null here, so a configure entry that was not created yet
        // cannot match.
        emit configureActionTriggered();
    } else if (menuItem == m_AutomaticItem) {
        // Automatic means no manual choice: the expiry and the custom details are removed and no
        // state is published from here.
        m_PresenceData->setExpirationTime(QDateTime());
        m_PresenceData->deleteCustomPresenceDetails();
    } else if (m_SessionManager && m_SessionManager->personalAssistantActive()
        && Zelcor::Controllers::IPresenceController::isAdvancedPresenceState(state)) {
        // Nothing is published yet. The state is stored before the dialog is requested, because
        // publishAdvancedPresence() takes it from this member once the details are known.
        m_AdvancedPresenceState = static_cast<IMPState>(state);
        emit advancedPresenceStateChanged(m_AdvancedPresenceState);
        emit openAdvancedPresenceDialog();
    } else {
        // A plain choice has no end time, so an expiry left from an earlier advanced state is
        // cleared before publishing.
        m_PresenceData->setExpirationTime(QDateTime());
        m_PresenceData->publishInternalPresence(state, true, QDateTime(), QString(), false);
    }
    // A checkable entry toggled itself; the marks follow the own state, not the click.
    updateCheckedEntries();
}

// Second half of the advanced path: publishes the state that menuItemTriggered() stored last, with
// the details given here. It relies on such an entry having been chosen before.
void PresenceHelper::publishAdvancedPresence(
    const QDateTime& expirationTime, const QString& transferNumber, bool silentAlert)
{
    ASSERT_RETURN(m_PresenceData);
    m_PresenceData->publishInternalPresence(m_AdvancedPresenceState, true, expirationTime, transferNumber, silentAlert);
}

void PresenceHelper::updateCheckedEntries()
{
    const int current = m_PresenceData ? m_PresenceData->internalPresence() : PresenceState::Unknown;
    // Only logged; the marks are still updated with the value as it is.
    if (!PresenceState::isValid(current))
        LOG_WARNING << "Own presence state out of range: " << current;
    const QString currentText = availabilityText(current);
    for (Menu::MenuItem* item : getMenuModel()->getMenuItems()) {
        if (!item->isCheckable())
            continue;
        const int state = item->getData().toInt();
        // Advanced states must match exactly. Others are compared by their text, so an own state
        // missing from the table still marks the entry that reads the same: a state shown with the
        // text of ManualAway checks that entry. An empty text checks nothing.
        const bool checked = PresenceState::isAdvanced(state) || PresenceState::isAdvanced(current)
            ? state == current
            : !currentText.isEmpty() && availabilityText(state) == currentText;
        item->setIsChecked(checked);
    }
}

void PresenceHelper::rebuildAvailabilityMenu()
{
    m_AvailabilityMenu->clear();
    // Adapters of earlier rebuilds are removed first; otherwise each opening of the menu would
    // leave one more on the model.
    for (Menu::MenuAdapter* old :
        getMenuModel()->findChildren<Menu::MenuAdapter*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    // Not kept in a member: the next rebuild finds it among the model's direct children.
    new Menu::MenuAdapter(getMenuModel(), m_AvailabilityMenu, everyWindowContext);
}

// Sets the texts again in the current language. Entries with a state take theirs from
// availabilityText(); labels and actions have no state and are handled one by one, if they exist.
void PresenceHelper::retranslate()
{
    ASSERT_RETURN(m_Menu);
    m_Menu->setText(tr("Availa&bility"));
    // The tray shows the native menu under its title.
    m_AvailabilityMenu->setTitle(m_Menu->getText());
    for (Menu::MenuItem* item : getMenuModel()->getMenuItems()) {
        if (item->getData().isValid())
            item->setText(availabilityText(item->getData().toInt(), false, false, true));
    }
    if (m_ConfigureItem)
        m_ConfigureItem->setText(tr("Availability Rules"));
    if (m_AutomaticItem)
        m_AutomaticItem->setText(tr("automatic"));
    if (m_StandardOptionsLabel)
        m_StandardOptionsLabel->setText(tr("Standard Options"));
    if (m_ConfigurableOptionsLabel)
        m_ConfigurableOptionsLabel->setText(tr("Configurable Options"));
    // Carries the new texts into the native menu without waiting for its next opening.
    rebuildAvailabilityMenu();
}

bool PresenceHelper::event(QEvent* event)
{
    // Qt sends language changes to the application and its widgets, not to a plain QObject; this
    // one arrives through the subscription made in the constructor.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::event(event);
}

void PresenceHelper::setWindowFlags(bool staysOnTop)
{
    if (m_LocationPublishDialog)
        m_LocationPublishDialog->setStaysOnTop(staysOnTop);
}

void PresenceHelper::showLocationPublish()
{
    if (!m_LocationPublishDialog)
        return;
    // Prepared before it becomes visible. Raising and activating matter when the dialog is already
    // open behind another window.
    m_LocationPublishDialog->prepareToShow();
    m_LocationPublishDialog->show();
    m_LocationPublishDialog->raise();
    m_LocationPublishDialog->activateWindow();
}

void PresenceHelper::sessionReconnectionStateChanged(SessionManagerBase*, bool reconnecting)
{
    LOG_INFO << "Reconnecting: " << reconnecting;
    // Only the start of a reconnection resets the location flags; its end leaves them as they are
    // by then.
    if (!reconnecting)
        return;
    m_InitialLocationHandled = false;
    m_OwnLocationReceived = false;
}

void PresenceHelper::onSubSessionStateChanged(
    SessionManagerBase*, const SubSession* subSession, SubSession::State state)
{
    // Followed only with super presence. A chat session that enters Initialized starts over, so
    // the location flags are reset as for a reconnection; other sub-sessions and states are
    // ignored.
    if (!subSession || !subSession->isXmpp() || state != SubSession::Initialized)
        return;
    LOG_INFO << "XMPP session went to initialized state";
    m_InitialLocationHandled = false;
    m_OwnLocationReceived = false;
}

} // namespace Utils
