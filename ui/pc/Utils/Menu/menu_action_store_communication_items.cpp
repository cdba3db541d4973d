// MenuActionStore: the entries of a communication's menus that act on its window, chat history,
// information pane and contact card, and Send File. The communication's QML actions enabler
// votes on most of them and completes the full-screen entries.

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/Menu/aggregation_enabler.h"
#include "Utils/Menu/menu_action_store.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/utils/property_notifier.h"

namespace Utils {
namespace {

using MenuBar::ActionId;
using Zelcor::Utils::PropertyNotifier;

// The history link that shows the whole chat history.
constexpr int AllHistory = 4;
// The contact card's modes in which its menu entries apply.
constexpr int CardViewMode = 1;
constexpr int CardEditMode = 3;
// The core action that sends a file.
constexpr int SendFileAction = 11;

// Visible while the card is in `mode`.
PropertyNotifier* cardModeNotifier(ContactCardData* card, int mode, QObject* parent)
{
    auto* notifier = new PropertyNotifier11(card, "mode", QMetaType::Int, parent);
    notifier->setBoolGetter([notifier, mode]() { return notifier->getAsInt() == mode; });
    return notifier;
}

} // namespace

void MenuActionStore::connectCommunicationMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    CommunicationSessionUiData* uiData = getCommsUiData();
    switch (id) {
    case ActionId::EShowCommsWindow:
    case ActionId::EOpenCommsTab:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData,
            qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow));
        break;
    case ActionId::EHideCommsWindow:
        if (!uiData) {
            LOG_ERROR << "uiData failed. break with failed assertion";
            break;
        }
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData, &CommunicationSessionUiData::hideWindow);
        break;
    case ActionId::EShowAllChatHistory: {
        if (!uiData) {
            LOG_ERROR << "uiData failed. break with failed assertion";
            break;
        }
        // Only while the chat is active and its messages are there.
        voteEnabled(menuItem, new PropertyNotifier(m_Session, "chatActive", QMetaType::Bool, menuItem));
        voteEnabled(menuItem, new PropertyNotifier(uiData, "messageModel", QMetaType::QObjectStar, menuItem));
        QPointer<CommunicationSessionUiData> data = uiData;
        auto* functor = new Functor(
            [data]() {
                if (data)
                    data->setHistoryAgeSelected(AllHistory);
            },
            menuItem);
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Functor::exec);
        break;
    }
    case ActionId::EViewParticipants:
    case ActionId::EHideParticipants: {
        if (!uiData) {
            LOG_ERROR << "uiData failed. break with failed assertion";
            break;
        }
        // Both toggle; the QML votes show only the fitting one.
        QPointer<CommunicationSessionUiData> data = uiData;
        auto* functor = new Functor(
            [data]() {
                if (data)
                    data->setInfoPaneVisible(!data->infoPaneVisible());
            },
            menuItem);
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Functor::exec);
        break;
    }
    case ActionId::ESaveProfile:
    case ActionId::ECancelEdit:
    case ActionId::EImportProfile:
    case ActionId::EAddContact:
        connectContactCardMenuItem(menuItem, id);
        break;
    case ActionId::ESendFile:
        connectSendFile(menuItem);
        break;
    default:
        // Full screen: the window's QML connects the entries itself.
        break;
    }
}

void MenuActionStore::connectContactCardMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    ContactCardData* contactCardData = getContactCardData();
    if (!contactCardData)
        return;
    CommunicationSessionUiData* uiData = getCommsUiData();
    switch (id) {
    case ActionId::ESaveProfile:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, contactCardData, &ContactCardData::saveDetails);
        break;
    case ActionId::ECancelEdit:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, contactCardData, &ContactCardData::cancelEdit);
        break;
    case ActionId::EImportProfile:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, contactCardData, &ContactCardData::importFromDirectory);
        break;
    case ActionId::EAddContact:
        // The card's fields are saved into the contact before it is added.
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, contactCardData, &ContactCardData::saveDetails);
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, contactCardData, &ContactCardData::addContact);
        return;
    default:
        return;
    }
    if (id == ActionId::EImportProfile) {
        voteVisible(menuItem, cardModeNotifier(contactCardData, CardViewMode, menuItem));
        voteVisible(
            menuItem, new PropertyNotifier(contactCardData, "importFromDirectoryPossible", QMetaType::Bool, menuItem));
    } else {
        voteVisible(menuItem, cardModeNotifier(contactCardData, CardEditMode, menuItem));
    }
    voteVisible(menuItem, new PropertyNotifier(uiData, "infoPaneVisible", QMetaType::Bool, menuItem));
}

void MenuActionStore::connectSendFile(Menu::MenuItem* menuItem)
{
    Zelcor::Actions::Provider* provider = getActionsProvider();
    ASSERT_RETURN_LOGGING(provider, "provider failed. break with failed assertion");
    Zelcor::Actions::Action* action = provider->getActionById(SendFileAction);
    ASSERT_RETURN_LOGGING(action, "action failed. break with failed assertion");
    AggregationEnabler* aggregator = getAggregator(menuItem);
    aggregator->setEnabledBySender(action->isEnabled(), action);
    CHECKED_CONNECT(action, &Zelcor::Actions::Action::enabled, aggregator, &AggregationEnabler::setEnabled);
    // The communication comes to the front before the file choice opens.
    CommunicationSessionUiData* uiData = getCommsUiData();
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData,
        qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow));
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData, &CommunicationSessionUiData::sendFile);
}

} // namespace Utils
