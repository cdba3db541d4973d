/*
 * One repeatable pass, onCheckActions, brings the store's menu entries in line with the provider's
 * actions. The constructor runs it once and ties it to the session's change signals, so no signal
 * carries data of its own: the pass reads everything again. For each layout item the id leads to
 * the entry in the store and to the action in the provider, and the entry's aggregator then
 * receives the resulting votes. Store and provider are held by guarded pointers, so either may end
 * before this object.
 */
#include "Utils/Menu/Contexts/comms_actions_handler.h"

#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/controllers/communication_session.h"

namespace Utils {

using Zelcor::Actions::Action;
using Zelcor::Controllers::CommunicationSession;

CommsActionsHandler::CommsActionsHandler(MenuActionStore* store, const MenuBarLayout& layout,
    CommunicationSession* session, Zelcor::Actions::Provider* actionsProvider, QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Layout(layout)
    , m_ActionsProvider(actionsProvider)
{
    LOG_INFO << static_cast<const void*>(this);
    // Without a session the pass still runs once below, but later changes reach the entries only
    // if someone calls the slot directly.
    if (session) {
        CHECKED_CONNECT(
            session, &CommunicationSession::sessionStateChanged, this, &CommsActionsHandler::onCheckActions);
        CHECKED_CONNECT(session, &CommunicationSession::videoStateChanged, this, &CommsActionsHandler::onCheckActions);
        CHECKED_CONNECT(session, &CommunicationSession::callTypeChanged, this, &CommsActionsHandler::onCheckActions);
        CHECKED_CONNECT(session, &CommunicationSession::chatActiveChanged, this, &CommsActionsHandler::onCheckActions);
        // The provider's actions follow the call: its end changes what the entries offer.
        CHECKED_CONNECT(session, &CommunicationSession::callChanged, this, &CommsActionsHandler::onCheckActions);
        // An answered call turns the call entry into the one that ends it.
        CHECKED_CONNECT(session, &CommunicationSession::opened, this, &CommsActionsHandler::onCheckActions);
    }
    onCheckActions();
}

CommsActionsHandler::~CommsActionsHandler()
{
    LOG_INFO << static_cast<const void*>(this);
}

void CommsActionsHandler::onCheckActions()
{
    // The store may already be gone when a late session signal arrives.
    ASSERT_RETURN(m_Store);
    for (const MenuBarLayoutItem& item : m_Layout.getFlattenedItems(true)) {
        // An item of another type carries an id that is no action id, so it is skipped before the
        // cast below; the remaining items are still handled.
        if (item.getType() != MenuBar::ItemType::EZelcorAction) {
            LOG_ERROR << "invalid type: " << MenuBar::enumToString(item.getType());
            LOG_ERROR << "false failed";
            continue;
        }
        const auto id = Action::Id(item.getId());
        Menu::MenuItem* menuItem = m_Store->menuItem(id);
        bool found = false;
        if (menuItem) {
            // With the provider gone, the entry keeps its last text, bindings and votes, since the
            // rest of the step is skipped.
            if (!m_ActionsProvider) {
                LOG_ERROR << "m_ActionsProvider failed. break with failed assertion";
                continue;
            }
            menuItem->setText(m_Store->getText(id, MenuBar::Context::EInvalid));
            AggregationEnabler* aggregator = menuItem->getAggregator();
            Action* zelcorAction = m_ActionsProvider->getActionById(id);
            found = zelcorAction != nullptr;
            if (zelcorAction) {
                // A repeated check binds once.
                QObject::disconnect(menuItem, nullptr, zelcorAction, nullptr);
                QObject::disconnect(zelcorAction, nullptr, aggregator, nullptr);
                // The action is the context object of the lambda: the disconnect above can
                // therefore find this binding, and a queued trigger is dropped if the action is
                // destroyed first.
                CHECKED_CONNECT(
                    menuItem, &Menu::MenuItem::triggered, zelcorAction, [=]() { zelcorAction->trigger(); },
                    Qt::QueuedConnection);
                CHECKED_CONNECT(zelcorAction, &Action::enabled, aggregator, &AggregationEnabler::setEnabled);
                // The signal reports later changes only, so the present state is passed by hand,
                // with the action named as its sender.
                aggregator->setEnabledBySender(zelcorAction->isEnabled(), zelcorAction);
            }
            // These votes are this handler's own, apart from the action's: an action that exists
            // but is disabled gets true here and false above.
            aggregator->setVisibleBySender(found, this);
            aggregator->setEnabledBySender(found, this);
        }
        LOG_OTHER << "Zelcor action: " << Action::enumToString(id) << " has action in store: " << (menuItem != nullptr)
                  << " is connected: " << found << " is visible: " << (menuItem && menuItem->isVisible())
                  << " is enabled: " << (menuItem && menuItem->isEnabled());
    }
}

} // namespace Utils
