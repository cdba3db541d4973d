#pragma once
// The participants of a communication at the end of its Communication menu: one entry per row of
// the session's sorted participants, in row order, each a sub-menu with the participant's actions
// and profile, made by a menu-action store of its own. Entries follow inserts, removes, moves and
// resets of the rows; they show only while the session is a group session.
//
// Every row keeps its slot, also a row that got no entry (no participant, no contact): the slot
// then holds no store, so later rows stay at their own positions.

#include "Providers/provider_factory.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/utils/shared_pointer.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Contacts {
class Contacts;
}
namespace Controllers {
class CommunicationSession;
}
namespace Data {
class CommsSessionParticipant;
}
} // namespace Zelcor

namespace Utils {

class ContactActionsHandler;
class MenuActionStore;
namespace Actions {
class ParticipantMenuActions;
}
namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class CommsParticipantsHandler : public QObject
{
    Q_OBJECT
public:
    // The model's role that holds the participant object.
    static const int ParticipantObjectRole = Qt::UserRole + 70;

    CommsParticipantsHandler(Menu::MenuModel* menu, QAbstractItemModel* model,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsManager, Providers::Factory* providersFactory,
        Actions::ParticipantMenuActions* participantMenuActions, Zelcor::Controllers::CommunicationSession* session,
        QObject* parent);
    ~CommsParticipantsHandler() override;

    // ---- what tests read
    int slotCount() const { return m_Stores.size(); }
    MenuActionStore* storeAt(int position) const { return m_Stores.value(position); }
    Menu::MenuItem* entryAt(int position) const;

public slots:
    void onRowsInserted(const QModelIndex& parent, int start, int end);
    void onRowsRemoved(const QModelIndex& parent, int start, int end);
    void onModelReset();
    void onStoreDestroyed(QObject* storeObject);

signals:
    void languageChanged();

protected:
    bool event(QEvent* event) override;

private:
    // The menu row of the entry that mirrors store position `position`; -1 when none.
    int menuRowOf(int position) const;
    // The menu row at which an entry for slot `position` belongs, `entry` left out of the count
    // (an entry being moved): behind the nearest entry of an earlier slot, else in front of
    // the nearest one of a later slot; -1 (append) when there is no other entry.
    int targetRowFor(int position, const Menu::MenuItem* entry) const;
    bool moveItemWithId(int id, int toIndex);
    void addItem(Zelcor::Data::CommsSessionParticipant* participant, int index);
    void setTextAndVisibility(Menu::MenuItem* menuItem, Zelcor::Data::CommsSessionParticipant* participant);
    // Takes the slot out and deletes its store and entry.
    void removeSlot(int position);

    MenuBarLayout m_Layout;
    QPointer<Menu::MenuModel> m_Menu;
    QPointer<QAbstractItemModel> m_Model;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<Actions::ParticipantMenuActions> m_ParticipantMenuActions;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    // One slot per model row; null for a row without an entry.
    QList<MenuActionStore*> m_Stores;
    QHash<MenuActionStore*, ContactActionsHandler*> m_Handlers;
    QHash<MenuActionStore*, Menu::MenuItem*> m_StoreToMenu;
};

} // namespace Utils
