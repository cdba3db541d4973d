// The application's entries: Quit, sign out and in, the server address, Emoji and Check for
// Updates.

#include "Providers/menu_action_id.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "libqml/components/loginwindow.h"
#include "zelcor/login_handler.h"
#include "zelcor/setting/settings.h"

namespace Utils {
namespace MenuEntries {
namespace {

using MenuBar::ActionId;

// Two routes lead out of the program. A live meeting variant that has communication UI data sends
// the trigger to that object's quit(); without the data, and in the other variants, the store's
// ActionQuit gets it.
void wireQuit(const Wiring& w)
{
    if (Zelcor::Setting::Settings::isLiveMeetingVariant() && w.store.getCommsUiData()) {
        // The meeting's window asks first while a call or share goes on.
        CommunicationSessionUiData* uiData = w.store.getCommsUiData();
        // Queued like the branch below: quit() runs from the receiver's event loop, after the item
        // has finished emitting triggered, so closing things down cannot pull the menu away in the
        // middle of the emission.
        CHECKED_CONNECT(
            w.item, &Menu::MenuItem::triggered, uiData, &Utils::CommunicationSessionUiData::quit, Qt::QueuedConnection);
    } else {
        w.store.connectMenuItem(w.item, Providers::MenuActionId::ActionQuit, Qt::QueuedConnection);
    }
}

void wireSignOut(const Wiring& w)
{
    // The queued connection matters here for the same reason as in wireQuit: signing out starts
    // only once the trigger has returned to the event loop.
    w.store.connectMenuItem(w.item, Providers::MenuActionId::ActionSignOut, Qt::QueuedConnection);
}

// Sign In and Cancel Sign In reach the sign-in window's login handler.
Zelcor::LoginHandler* loginHandler(const Wiring& w)
{
    QML::LoginWindow* window = w.store.getLoginWindow();
    // A missing window is logged and handed on as a null handler. The callers test for null, so
    // the entry then simply stays without a connection.
    if (!window) {
        LOG_ERROR << "getLoginWindow() failed. break with failed assertion";
        return nullptr;
    }
    return window->getLoginHandler();
}

void wireSignIn(const Wiring& w)
{
    // The handler is looked up once, while wiring. The connection belongs to that handler object,
    // so a login window created later is not picked up unless the entry is wired again.
    if (Zelcor::LoginHandler* handler = loginHandler(w))
        CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, handler, &Zelcor::LoginHandler::beginSignin);
}

void wireCancelSignIn(const Wiring& w)
{
    // Cancelling has no method of its own here: it runs the handler's signout(), while the Sign
    // Out entry goes through the store's ActionSignOut instead.
    if (Zelcor::LoginHandler* handler = loginHandler(w))
        CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, handler, &Zelcor::LoginHandler::signout);
}

void wireEmoji(const Wiring& w)
{
    // The emoji picker has nothing to show in this program: the entry is not offered.
    MenuActionStore::getAggregator(w.item)->setVisibleBySender(false, &w.store);
}

void wireCheckForUpdates(const Wiring& w)
{
    w.store.connectCheckForUpdates(w.item);
}

} // namespace

const std::vector<MenuEntry>& applicationEntries()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // QT_TRANSLATE_NOOP3 only marks a text and its comment for extraction; translation has to
    // happen where the table is read, under the same context name. A row has either a wiring
    // function or a note saying who completes it, as for the server address. No row has a filter
    // function, which is why Emoji is hidden by its wiring.
    static const std::vector<MenuEntry> entries = {
        { ActionId::EQuit,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "&Exit %1", "In File/ menu on Windows platform, %1 is the application name"),
            TextArgument::ApplicationName, nullptr, wireQuit, nullptr,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Quit %1",
                "In application_name/ menu on OSX platform, %1 is the application name"),
            { QAction::QuitRole, true } },
        { ActionId::ESignOut,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Sign Out", "In File/ and application_name/ menus"),
            TextArgument::None, nullptr, wireSignOut, nullptr, NoMacText, { QAction::ApplicationSpecificRole, true } },
        { ActionId::ESignIn,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Sign In", "In File/ and application_name/ menus"),
            TextArgument::None, nullptr, wireSignIn, nullptr, NoMacText, { QAction::ApplicationSpecificRole, false } },
        { ActionId::ECancelSignIn,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Cancel Sign In", "In File/ and application_name/ menus"),
            TextArgument::None, nullptr, wireCancelSignIn, nullptr, NoMacText,
            { QAction::ApplicationSpecificRole, false } },
        { ActionId::EEditServerAddress,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "E&dit Server Address", "In File/ and application_name/ menus"),
            TextArgument::None, nullptr, nullptr, "the sign-in document opens the server address field on the trigger",
            NoMacText, { QAction::ApplicationSpecificRole, false } },
        { ActionId::EEmoji, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Emoji && Symbols", "In Edit/ menu"),
            TextArgument::None, nullptr, wireEmoji, nullptr },
        { ActionId::ECheckForUpdates,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "Check for Updates...", "In Help/ and application_name/ menus"),
            TextArgument::None, nullptr, wireCheckForUpdates, nullptr, NoMacText,
            { QAction::ApplicationSpecificRole, false } },
    };
    return entries;
}

} // namespace MenuEntries
} // namespace Utils
