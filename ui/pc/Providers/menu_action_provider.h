#pragma once
// Owns the application's own menu actions, one QAction per MenuActionId. Everyone else reaches
// an action through getAction and wires its triggered signal to its own handler. As an action
// source of the core library it lets a core provider enable and run the actions that stand for
// core actions (add contact, call park and pull, test call, guest links, call centre). It sets
// the texts, the session-dependent visibility and the checks of the contact-list choices, and
// builds the actions menu, the settings menu and the "Sort Contacts" menu.

#include "Providers/menu_action_id.h"
#include "zelcor/actions/source.h"

#include <QList>
#include <QMap>
#include <QPointer>

class Application;
class QAction;
class QMenu;
class QWidget;

namespace Zelcor {
namespace Actions {
class EmailEnabler;
class Provider;
} // namespace Actions
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Providers {

class Factory;

class MenuActionProvider : public Zelcor::Actions::Source
{
    Q_OBJECT
public:
    // The platform's provider, with the application as parent.
    static MenuActionProvider* create(Application* application);

    explicit MenuActionProvider(QObject* parent = nullptr);
    ~MenuActionProvider() override;

    QList<Zelcor::Actions::ActionData> getActions() override;
    int getSourceType() override { return MenuActionSource; }

    virtual void setSessionActive(bool active);
    // Shows or hides the name sorting for the language and sets every text again.
    virtual void languageChanged();
    // A new menu each time; see the platform's provider for who owns it.
    virtual QMenu* getActionsMenu() = 0;
    virtual QMenu* getSettingsMenu() = 0;
    virtual QMenu* getExtraMenu() { return nullptr; }

    QAction* getAction(MenuActionId id) const;
    void addAction(MenuActionId id, QAction* action);
    QString getActionText(int id) const;
    void updateActionTexts();
    void updateSortActions();

    // Keeps the session and shows the actions its configuration and services offer.
    void updateSessionActions(Zelcor::Sessions::SessionManagerBase* session);
    // The offline-contacts and profile-photo choices follow the chat configuration.
    void updateContactListActions(Zelcor::Sessions::SessionManagerBase* session);
    // Links the core actions to their application actions through a new core provider.
    void initialize(Factory* factory);

    // The pull entry, then the park-retrieve entries: in a sub-menu (the given one, or a new
    // "Retrieve Parked Call") when both are shown, else directly in the menu.
    void getCallPullAndParkMenuItems(QMenu* menu, QMenu* retrieveMenu);
    // Fills the menu (a new "Sort Contacts" menu when none is given) with the name sorting and
    // the list choices, checked as the user's settings say. A new menu without parent deletes
    // itself when hidden.
    QMenu* getSortContactsMenuItems(QMenu* menu, QWidget* parent);

    Zelcor::Actions::Provider* coreProvider() const { return m_Provider; }

public slots:
    void invitationReady(const QString& room, const QString& invitation);
    void enableGuestActions(bool enabled);
    void showCallCenterAction(bool assigned);
    void moderatedMyRoomSettingReady(bool allLocked, bool guestLocked);
    // The server refused a change of who must ask to join the user's room: the user is told.
    void moderatedMyRoomChangeRefused();

protected:
    void addActionIfPresent(QMenu* menu, MenuActionId id) const;
    bool isActionVisible(MenuActionId id) const;

private:
    bool configFlag(int id) const;
    void setActionVisible(MenuActionId id, bool visible);
    void setActionEnabled(MenuActionId id, bool enabled);
    void setActionChecked(MenuActionId id, bool checked);

    QMap<int, QAction*> m_Actions;
    Zelcor::Actions::Provider* m_Provider = nullptr;
    QList<Zelcor::Actions::Action::Id> m_AcceptedActions;
    QPointer<Zelcor::Actions::EmailEnabler> m_EmailEnabler;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

} // namespace Providers
