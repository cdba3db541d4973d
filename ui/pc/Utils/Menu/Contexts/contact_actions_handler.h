#pragma once
// Binds the entries of one action context (the selected contacts, a communication's contact, a
// participant, a history entry) to the core actions offered for the current action source, and
// keeps them bound while the source, its actions, the contact list and the groups change. Each
// entry is voted enabled and visible exactly while its binding holds; a call action with several
// numbers gets one sub-menu entry per number.

#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Providers {
class Factory;
}

namespace Utils {

class MenuActionStore;
namespace Menu {
class MenuItem;
}

class ContactActionsHandler : public QObject
{
    Q_OBJECT
public:
    enum ContextType { EContacts = 0, ERoom = 1, EGroupChat = 2, EChatParticipants = 3, EMixed = 4 };

    // The contacts one action source stands for (an entry may be null) and what kind it is.
    struct ContactContext
    {
        QList<QObject*> contacts;
        int type = EContacts;
    };

    // Binds the store's provider when it has one, else an own provider from the store's factory.
    ContactActionsHandler(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent);
    // Always an own provider, whose source the creator sets through onSourceChanged.
    ContactActionsHandler(MenuActionStore* store, const MenuBarLayout& layout,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsManager, Providers::Factory* providersFactory,
        QObject* parent);

    static ContactActionsHandler* create(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent);
    static ContactActionsHandler* create(MenuActionStore* store, const MenuBarLayout& layout,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsManager, Providers::Factory* providersFactory,
        QObject* source, QObject* parent);

    // The sources of the bound provider: a contact selection's members, or its one source.
    QList<Zelcor::Actions::Source*> getSources() const;
    static ContactContext getContext(QObject* source);
    // Binds the entry to core action id of the bound provider; false when it is not offered or
    // bindings are refused.
    bool connectMenuItem(Menu::MenuItem* menuItem, Zelcor::Actions::Action::Id id);
    // Every watched contact is a stored list contact.
    bool hasOnlyListContacts() const;
    // Every source is a plain contact source (no room, group chat or chat entry).
    bool hasOnlyContactSources() const;
    Zelcor::Actions::Provider* actionsProvider() const { return m_ActionsProvider; }
    QList<QObject*> selectedContacts() const { return m_SelectedContacts; }

    virtual void setUpMenuItems(bool groupsOnly);
    // Watches the context's contacts; false when it adds nothing to watch.
    virtual bool handleContext(const ContactContext& context);

public slots:
    void onSourceChanged(QObject* source);
    void onActionsChanged();
    void onGroupsModified();
    void onContactDestroyed(QObject* contact);

protected:
    bool event(QEvent* event) override;

    MenuActionStore* m_ActionStore;
    MenuBarLayout m_Layout;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_ContactsManager;
    QPointer<Providers::Factory> m_ProvidersFactory;
    Zelcor::Actions::Provider* m_OwnActionsProvider = nullptr;
    QPointer<Zelcor::Actions::Provider> m_ActionsProvider;
    bool m_ActionsEnabled = true;
    QList<QObject*> m_SelectedContacts;

private:
    void refreshSelectedContacts();
    void voteMenuBarAction(int id);
    void voteItem(Menu::MenuItem* menuItem, bool connected);
    void fillSubActions(Menu::MenuItem* menuItem, Zelcor::Actions::Action* action);
    void refillGroupMenus(Menu::MenuItem* addItem, Menu::MenuItem* removeItem);
    void subscribeToLanguageChanges(QObject* parent);
};

} // namespace Utils
