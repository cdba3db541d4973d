// MenuHandler: the popup of the main window's active communications and the call controls'
// services: one communication's popup frames its core actions with the communication window's own
// entries (end, hold, mute; transfer, conference, recording, park; audio device; web pop; tab).

#include "Utils/Menu/Popups/menu_handler.h"

#include "Providers/media_audio_helper.h"
#include "Providers/provider_factory.h"
#include "Providers/toggle_audio_device_menu_helper.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Model/menu_adapter.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

#include <QAction>
#include <QMenu>

namespace Utils {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
using Zelcor::Controllers::CommunicationSession;
using WindowActions = Actions::CommunicationsWindowMenuActions;

// The menu owns the separator but does not show it until a caller inserts it, which allows any
// position; QMenu::addSeparator can only append.
QAction* separatorIn(QMenu* menu)
{
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    return separator;
}

} // namespace

// Goes from the session to its window data and on to the menu actions. A null at any step gives
// null, which the callers here take as having no window entries to offer.
Actions::CommunicationsWindowMenuActions* MenuHandler::commsWindowActionsOf(const CommunicationSession* session) const
{
    CommunicationSessionUiData* uiData
        = session && m_CommsWindowManager ? m_CommsWindowManager->getCommsUiDataForSession(session) : nullptr;
    return uiData ? uiData->getMenuActions() : nullptr;
}

// Reads the same three flags as getCommsWindowActions, so an entry left out of the "more" popup is
// one whose button is reported as enabled here.
bool MenuHandler::getButtonEnabled(int actionType) const
{
    switch (actionType) {
    case WindowActions::ActionTransferCallNew:
        return configFlag(Ids::TransferButtonEnabled);
    case WindowActions::ActionAddParticipantsNew:
        return configFlag(Ids::ConferenceButtonEnabled);
    case WindowActions::ActionCallPark:
        return configFlag(Ids::CallParkButtonEnabled);
    default:
        return false;
    }
}

QObject* MenuHandler::getCommsWindowAction(QObject* session, int actionType) const
{
    WindowActions* actions = commsWindowActionsOf(qobject_cast<CommunicationSession*>(session));
    return actions ? actions->getAction(WindowActions::ActionType(actionType)) : nullptr;
}

// Collects the entries without placing them; addOneSessionEntries inserts them. The list is empty
// when the session has no window actions, and otherwise starts with a separator.
QList<QAction*> MenuHandler::getCommsWindowActions(CommunicationSession* session, QMenu* menu, bool moreButtonClicked)
{
    QList<QAction*> result;
    WindowActions* actions = commsWindowActionsOf(session);
    if (!actions || !menu)
        return result;
    result << separatorIn(menu);
    // With the "more" button, what the call controls show as buttons is left out.
    const QAction* addParticipants = moreButtonClicked && configFlag(Ids::ConferenceButtonEnabled)
        ? actions->getAction(WindowActions::ActionAddParticipants)
        : nullptr;
    const QAction* transfer = moreButtonClicked && configFlag(Ids::TransferButtonEnabled)
        ? actions->getAction(WindowActions::ActionTransferCall)
        : nullptr;
    // The two pointers above are null unless the entry is to be left out, so a null must not count
    // as a match; entries are compared by identity.
    for (QAction* entry : actions->getActions(menu, session, WindowActions::ActionInvalid, true)) {
        if (!entry || (addParticipants && entry == addParticipants) || (transfer && entry == transfer))
            continue;
        result << entry;
    }
    // A recording sub-menu takes the place of the separate start and stop entries, so they never
    // appear beside it.
    if (QAction* record = actions->getAction(WindowActions::ActionCallRecordSubmenu)) {
        result << record;
    } else {
        if (QAction* start = actions->getAction(WindowActions::ActionCallRecordStart))
            result << start;
        if (QAction* stop = actions->getAction(WindowActions::ActionCallRecordStop))
            result << stop;
    }
    QAction* park = actions->getAction(WindowActions::ActionCallPark);
    // Park is left out only when both hold: the popup comes from the "more" button and the park
    // button is enabled. A right-click popup keeps it whatever the flag says.
    if (park && !(moreButtonClicked && configFlag(Ids::CallParkButtonEnabled)))
        result << park;
    return result;
}

void MenuHandler::removeDuplicateSeparators(QMenu* menu)
{
    if (!menu)
        return;
    bool previousWasSeparator = false;
    // The loop walks the list returned by actions(), a copy, so removing from the menu does not
    // disturb it. Separator, separator, A, separator, separator becomes separator, A, separator:
    // one at either end stays.
    for (QAction* entry : menu->actions()) {
        if (entry->isSeparator() && previousWasSeparator) {
            // Takes the separator out of the menu without deleting it; its parent still does that.
            // The flag stays true, so a third in a row goes too.
            menu->removeAction(entry);
            continue;
        }
        previousWasSeparator = entry->isSeparator();
    }
}

void MenuHandler::showActiveCommsPopupMenu(bool moreButtonClicked, QPoint pos)
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    // The "more" button concerns the communication alone, so selected contacts do not turn its
    // popup into the mixed one.
    if (!moreButtonClicked && m_ActiveCommsSource && m_ContactsSource && !m_ActiveCommsSource->getSources().isEmpty()
        && !m_ContactsSource->getSources().isEmpty()) {
        showMixedPopupMenu();
        return;
    }
    emit aboutToOpenMenu();
    setAcceptedActions(true);
    // Set directly and not through setCoreActionSource, so this popup does not register the
    // communications session watcher enabler.
    if (m_ActionsProvider)
        m_ActionsProvider->setActionSource(m_ActiveCommsSource.data());
    ActionsHelper helper(m_Contacts, m_CommsController.data(), m_ProvidersFactory.data());
    // Stays -1 if the helper reports no section, and addOneSessionEntries then appends its middle
    // block at the end.
    int sectionStart = -1;
    QMenu* menu = helper.popupMenu(m_ActionsProvider, nullptr, ActionsHelper::EActiveCommsPopup, &sectionStart);
    const QList<Zelcor::Actions::Source*> sources
        = m_ActiveCommsSource ? m_ActiveCommsSource->getSources() : QList<Zelcor::Actions::Source*>();
    // Window entries belong to one session, so no source, two or more, or a single source of
    // another type gives null and leaves the core actions alone in the menu.
    auto* session = sources.size() == 1 ? dynamic_cast<CommunicationSession*>(sources.first()) : nullptr;
    if (session)
        addOneSessionEntries(menu, session, moreButtonClicked, sectionStart);
    else
        closeWithSourceOf(menu, m_ActiveCommsSource.data());
    open(menu, pos);
}

void MenuHandler::addOneSessionEntries(
    QMenu* menu, CommunicationSession* session, bool moreButtonClicked, int sectionStart)
{
    const QList<QAction*> middle = getCommsWindowActions(session, menu, moreButtonClicked);
    QMenu* audioMenu = nullptr;
    if (Providers::MediaAudioHelper* audio = m_ProvidersFactory ? m_ProvidersFactory->getMediaAudioHelper() : nullptr) {
        audioMenu = new QMenu(menu);
        // The helper goes with its popup; one per popup would otherwise pile up on the handler.
        auto* audioHelper = new Providers::ToggleAudioDeviceMenuHelper(true, audio, menu);
        new Menu::MenuAdapter(audioHelper->getCreateToggleAudioDeviceMenu(), audioMenu, -1);
    }
    // sectionStart counts the entries as the helper built them, so the anchor must be looked up
    // before anything is inserted. With entries A, B, C and sectionStart 1 the anchor is B, giving
    // A, separator, audio, separator, middle block, B, C. A null anchor makes Qt append.
    const QList<QAction*> entries = menu->actions();
    QAction* anchor = sectionStart >= 0 && sectionStart < entries.size() ? entries.at(sectionStart) : nullptr;
    menu->insertAction(anchor, separatorIn(menu));
    if (audioMenu)
        menu->insertAction(anchor, audioMenu->menuAction());
    menu->insertAction(anchor, separatorIn(menu));
    menu->insertActions(anchor, middle);

    if (WindowActions* actions = commsWindowActionsOf(session)) {
        // Either signal closes the popup, so it does not stay open for a session that is going
        // away.
        CHECKED_CONNECT(session, &QObject::destroyed, menu, &QWidget::close);
        CHECKED_CONNECT(session, &CommunicationSession::aboutToBeDestroyed, menu, &QWidget::close);
        // Read only now, after the middle block is in, since that block may have become the start
        // of the menu.
        QAction* top = menu->actions().value(0);
        QAction* topSeparator = separatorIn(menu);
        menu->insertAction(top, topSeparator);
        if (!moreButtonClicked) {
            QList<QAction*> callEntries { actions->getAction(WindowActions::ActionEndCommunications) };
            // Hold and mute are offered only while the call is active; ending the communication is
            // offered in any state.
            if (session->callActive())
                callEntries << actions->getAction(WindowActions::ActionHoldCall)
                            << actions->getAction(WindowActions::ActionMuteMic);
            // Inserting each entry before the same separator keeps the list's order: End, Hold,
            // Mute, separator, then the former first entry. An action the window does not have is
            // null and is skipped.
            for (QAction* entry : qAsConst(callEntries)) {
                if (entry)
                    menu->insertAction(topSeparator, entry);
            }
        }
        menu->addSeparator();
        if (QAction* webPop = actions->getAction(WindowActions::ActionWebPop))
            menu->addAction(webPop);
        menu->addSeparator();
        CommunicationSessionUiData* uiData = actions->getCommsSessionUiData();
        // Show mode 0 offers the open entry. Any other mode, and a session without window data,
        // offers the close entry.
        const bool shownInNoTab = uiData && uiData->getUiShowMode() == 0;
        if (QAction* tab = actions->getAction(
                shownInNoTab ? WindowActions::ActionOpenTabOrWindow : WindowActions::ActionCloseTabOrWindow))
            menu->addAction(tab);
    }
    // Has to come last: the blocks above add their separators without looking at their neighbours.
    // Without an audio menu three meet before the middle entries, and without a web pop entry two
    // meet near the end; one of each remains.
    removeDuplicateSeparators(menu);
}

void MenuHandler::showExecutiveCallTransferMenu(QObject* session)
{
    auto* communication = qobject_cast<CommunicationSession*>(session);
    WindowActions* actions = commsWindowActionsOf(communication);
    // Also covers an object that is not a session: the cast gives null, and so does the lookup.
    // The session is therefore not null below.
    if (!actions)
        return;
    emit aboutToOpenMenu();
    // Built from window actions only, so the core provider keeps the ids and source of the popup
    // before it. The menu has no parent and relies on the receiver of openMenu to delete it on
    // close.
    auto* menu = new QMenu;
    menu->addActions(actions->getActions(menu, communication, WindowActions::ActionTransferCall, false));
    CHECKED_CONNECT(communication, &CommunicationSession::aboutToBeDestroyed, menu, &QWidget::close);
    open(menu);
}

} // namespace Utils
