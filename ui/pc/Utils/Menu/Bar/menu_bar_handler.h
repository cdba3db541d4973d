#pragma once
// The menu bar of one window: one menu model with one menu item per top-level menu of the
// window's layout. QML reads menuModel and windowContext; the window items follow setWindow.
// A communication's menu bar is built on first use: most ringing calls never show one.

#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"

namespace Utils {

class MenuBarHandler : public MenuActionStore
{
    Q_OBJECT
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ menuModel CONSTANT)
    Q_PROPERTY(uint windowContext READ windowContext CONSTANT)
public:
    // The sign-in windows' handler (and the voicemail actions' one, without provider and
    // handler); the window is the parent when it is a QML or widget window.
    MenuBarHandler(const MenuBarLayout& layout, Providers::MenuActionProvider* menuActionProvider,
        TextFieldActionsHandler* textFieldActionsHandler, QObject* parent);
    // The main window's handler: the application's actions, the session, the providers factory
    // and the text fields' edit actions of the window's popup-menu handler.
    MenuBarHandler(const MenuBarLayout& layout, MenuHandler* menuHandler, QObject* parent);
    // A communication's handler, a child of its UI data: the session and its core actions come
    // from the UI data.
    MenuBarHandler(const MenuBarLayout& layout, Zelcor::Sessions::SessionManagerBase* sessionManager,
        Providers::MenuActionProvider* menuActionProvider, Providers::Factory* providersFactory,
        Actions::CommunicationsWindowMenuActions* commsWindowMenuActions,
        Actions::ParticipantMenuActions* participantMenuActions, TextFieldActionsHandler* textFieldActionsHandler,
        QObject* window, QObject* parent);
    ~MenuBarHandler() override;

    // Shortens a name shown as a menu entry to fit limit, less reserve for what stands beside
    // it (never below half the limit), ending it in "...".
    static QString limitTextLength(const QString& text, int limit, int reserve);

    // Builds the menu bar once; with a menu given, adds the layout's items to that menu instead.
    void createActions(Menu::MenuModel* menu = nullptr);
    // Builds the menu bar when it is first needed instead: its model read or an item looked up.
    void createActionsOnFirstUse();

    Menu::MenuModel* menuModel();
    uint windowContext() const { return m_Layout.getWindowContext(); }

public slots:
    // The window items act on the new window from now on; null disables them.
    void setWindow(QObject* window);

protected:
    void buildItems() override { createActions(); }

private:
    Menu::MenuModel* m_MenuModel = nullptr;
    MenuBarLayout m_Layout;
    // The window items are wired to a window (m_Window reads null once that window is destroyed).
    bool m_HasWindow = false;
};

} // namespace Utils
