#pragma once
// Owns the application's own menu actions, one QAction per MenuActionId. Everyone else reaches
// an action through getAction and wires its triggered signal to its own handler.

#include "Providers/menu_action_id.h"

#include <QMap>
#include <QObject>

class Application;
class QAction;
class QMenu;

namespace Providers {

class MenuActionProvider : public QObject
{
    Q_OBJECT
public:
    // The platform's provider, with the application as parent.
    static MenuActionProvider* create(Application* application);

    explicit MenuActionProvider(QObject* parent = nullptr);
    ~MenuActionProvider() override;

    QAction* getAction(MenuActionId id) const;
    void addAction(MenuActionId id, QAction* action);
    QString getActionText(int id) const;
    void updateActionTexts();

    virtual void setSessionActive(bool active);
    // Sets every action text again; called on a language change.
    virtual void languageChanged();
    virtual QMenu* getActionsMenu() = 0;
    virtual QMenu* getSettingsMenu() = 0;
    virtual QMenu* getExtraMenu() { return nullptr; }

protected:
    void addActionIfPresent(QMenu* menu, MenuActionId id) const;

private:
    QMap<int, QAction*> m_Actions;
};

} // namespace Providers
