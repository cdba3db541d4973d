#pragma once
// What the helpers under Utils ask of the main window. QML::MainWindow implements it; the window
// sits above Utils, so Utils reaches it through ApplicationServices::getMainWindowInterface() or
// a qobject_cast of a window to this interface, never through the window's own header.

#include <QObject>

class QWindow;
namespace Zelcor {
namespace Actions {
class ContactSourceComposite;
}
} // namespace Zelcor

namespace Utils {

class MenuHandler;

class MainWindowInterface
{
public:
    // The main window itself.
    virtual QWindow* mainWindowHandle() = 0;
    virtual void showContactList() = 0;
    virtual void showOstrel() = 0;
    virtual void setOstrelEnabled(bool enabled) = 0;
    virtual void disableAutoMinimize() = 0;
    // The window's popup menus and their text-field edit actions.
    virtual MenuHandler* getMenuHandler() const = 0;
    // The contacts the user selected in the main window's lists.
    virtual Zelcor::Actions::ContactSourceComposite* getContactSourceComposite() const = 0;

protected:
    MainWindowInterface() = default;
    virtual ~MainWindowInterface() = default;
    MainWindowInterface(const MainWindowInterface&) = delete;
    MainWindowInterface& operator=(const MainWindowInterface&) = delete;
};

} // namespace Utils

Q_DECLARE_INTERFACE(Utils::MainWindowInterface, "velmora.Utils.MainWindowInterface")
