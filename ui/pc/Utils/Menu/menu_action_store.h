#pragma once
// Turns layout items into menu items, records them by id and wires each to what it does. QML
// reaches the store as "menuBarHandler": getMenuItem(id) and getVoterObject(id, context), whose
// enabled and visible properties a document binds to vote on the item.

#include "Utils/Menu/menu_bar_ids.h"

#include <QHash>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Actions {
class Provider;
}
} // namespace Zelcor
namespace Providers {
class MenuActionProvider;
}
namespace QML {
class LoginWindow;
}

namespace Utils {

namespace Actions {
class CommunicationsWindowMenuActions;
}
class AggregationEnabler;
class MenuBarLayoutItem;
class TextFieldActionsHandler;
namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class MenuActionStore : public QObject
{
    Q_OBJECT
public:
    MenuActionStore(Providers::MenuActionProvider* menuActionProvider, QObject* window, QObject* parent);
    ~MenuActionStore() override;

    // The voter of the item recorded under id for one context object (one per context); null
    // for an id without a live item.
    Q_INVOKABLE QObject* getVoterObject(int id, QObject* context);
    Q_INVOKABLE QObject* getMenuItem(int id);
    Menu::MenuItem* menuItem(int id) const;
    // The item's aggregator of enabled and visible votes.
    static AggregationEnabler* getAggregator(Menu::MenuItem* item);

    // Creates the item in the model (not yet added to its rows), gives it its text and wiring.
    Menu::MenuItem* createMenuItem(const MenuBarLayoutItem& layoutItem, Menu::MenuModel* menu);

    virtual void setTextFieldActionsHandler(TextFieldActionsHandler* handler, bool disconnectOld);

    // The text of a core action's entry: the communication forms ("Add Ca&ll", "End C&all")
    // follow this store's session and the entry's context.
    QString getText(int coreActionId, MenuBar::Context::Value context) const;
    static QString getText(MenuBar::ActionId::Value id);
    static QString getText(MenuBar::MenuId::Value id);

protected:
    bool event(QEvent* event) override;
    QML::LoginWindow* getLoginWindow() const;

    QPointer<Providers::MenuActionProvider> m_MenuActionProvider;
    QPointer<TextFieldActionsHandler> m_TextFieldActionsHandler;
    QPointer<QObject> m_Window;
    // The actions of the session whose window shows this menu bar; null in other windows.
    QPointer<Actions::CommunicationsWindowMenuActions> m_CommsWindowMenuActions;
    // The core actions of this menu bar's communication; null outside a communication.
    QPointer<Zelcor::Actions::Provider> m_ActionsProvider;

private slots:
    void onTextFieldActionsHandlerDestroyed(QObject* handler);

private:
    void setText(Menu::MenuItem* item);
    // The store belongs to a communication's UI data.
    bool isInCommunication() const;
    void connectMenuItem(Menu::MenuItem* item, int id);
    void connectProviderAction(Menu::MenuItem* item, int id);
    void connectCommsWindowAction(Menu::MenuItem* item, int type);
    void connectTextFieldAction(Menu::MenuItem* item, int id);

    QHash<int, QPointer<Menu::MenuItem>> m_MenuItems;
    // Every entry that takes its text from the tables, read again on a language change.
    QList<QPointer<Menu::MenuItem>> m_TextItems;
};

} // namespace Utils
