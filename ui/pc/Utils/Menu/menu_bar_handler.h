#pragma once
// The menu bar of one window: one menu model with one menu item per top-level menu of the
// window's layout. QML reads menuModel and windowContext.

#include "Utils/Menu/menu_action_store.h"
#include "Utils/Menu/menu_bar_layout.h"

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
}
} // namespace Zelcor

namespace Utils {

class MenuHandler;

class MenuBarHandler : public MenuActionStore
{
    Q_OBJECT
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ menuModel CONSTANT)
    Q_PROPERTY(uint windowContext READ windowContext CONSTANT)
public:
    // The sign-in windows' handler; the window is the parent when it is a QML or widget window.
    MenuBarHandler(const MenuBarLayout& layout, Providers::MenuActionProvider* menuActionProvider,
        TextFieldActionsHandler* textFieldActionsHandler, QObject* parent);
    // The main window's handler: the application's actions and the text fields' edit actions
    // of the window's popup-menu handler.
    MenuBarHandler(const MenuBarLayout& layout, MenuHandler* menuHandler, QObject* parent);
    // A session's handler: its entries act on the session through its window actions; the
    // controller lists the other sessions to transfer to or conference with.
    MenuBarHandler(const MenuBarLayout& layout, Providers::MenuActionProvider* menuActionProvider,
        Actions::CommunicationsWindowMenuActions* commsWindowMenuActions,
        Zelcor::Controllers::CommsSessionController* controller, TextFieldActionsHandler* textFieldActionsHandler,
        QObject* parent);
    ~MenuBarHandler() override;

    // Shortens a name shown as a menu entry to fit limit, less reserve for what stands beside
    // it (never below half the limit), ending it in "...".
    static QString limitTextLength(const QString& text, int limit, int reserve);

    // Builds the menu bar once.
    void createActions();

    Menu::MenuModel* menuModel() const { return m_MenuModel; }
    uint windowContext() const { return m_Layout.getWindowContext(); }

public slots:
    void setWindow(QObject* window);

signals:
    void windowChanged(const QObject* window);

protected:
    // The entries of an action context for this menu bar, cut to the application's configuration.
    virtual MenuBarLayout contextLayout(unsigned windowContext, MenuBar::Context::Value context) const;

private:
    void populateMenu(Menu::MenuItem* menuItem, const MenuBarLayoutItem& layoutItem);
    void populateEntries(Menu::MenuModel* model, const QList<MenuBarLayoutItem>& entries, QList<int>& actionGroups);
    // The context's entries stand flat in place of its item.
    void expandContext(Menu::MenuModel* model, const MenuBarLayoutItem& contextItem, QList<int>& actionGroups);
    void fillActionGroup(Menu::MenuModel* model, int groupId);

    Menu::MenuModel* m_MenuModel = nullptr;
    MenuBarLayout m_Layout;
    // The action contexts being expanded: a context met again inside itself is not expanded again.
    QList<MenuBar::Context::Value> m_ExpandingContexts;
    QPointer<Zelcor::Controllers::CommsSessionController> m_CommsSessionController;
};

} // namespace Utils
