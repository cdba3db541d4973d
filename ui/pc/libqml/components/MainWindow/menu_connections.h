#pragma once
// What the application's menu actions and the popup-menu handler's requests reach in the main
// window. The window is the receiver of every connection, so they go with it.

namespace Providers {
class MenuActionProvider;
}
namespace Utils {
class MenuHandler;
}
namespace Zelcor {
namespace Models {
class Timeline;
}
} // namespace Zelcor

namespace QML {

class MainWindow;

class MenuConnections
{
public:
    // The settings entries open their pages after the menu has closed. The offline-contacts and
    // profile-photo entries are wired only with chat presence (`chatPresence`), the My Room
    // entries only where the session has guest links and a My Room controller.
    static void connectActions(MainWindow* window, Providers::MenuActionProvider* actions, bool chatPresence);
    // The handler's popups open as the window's menus; the clearing of missed items goes to the
    // history's `timeline` directly.
    static void connectMenuHandler(MainWindow* window, Utils::MenuHandler* handler, Zelcor::Models::Timeline* timeline);

private:
    static void connectMyRoomActions(MainWindow* window, Providers::MenuActionProvider* actions);
};

} // namespace QML
