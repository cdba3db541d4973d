#pragma once
// Fills the Contacts menu's Groups sub-menu with one entry per contact group of the user, in the
// user's order (ascending q value), each with its edit, remove and move entries. The entries
// follow the groups' names, their order and their coming and going; the built-in groups never
// show.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QTimer;

namespace Zelcor {
namespace Contacts {
class IGroup;
}
} // namespace Zelcor
namespace Providers {
class Factory;
}

namespace Utils {

class ActionsHelper;
namespace Menu {
class MenuModel;
}

class GroupsHandler : public QObject
{
    Q_OBJECT
public:
    GroupsHandler(Menu::MenuModel* menu, Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsManager,
        Providers::Factory* providersFactory, QObject* parent);
    ~GroupsHandler() override;

    // The groups shown; entry i is row i of the menu.
    QList<Zelcor::Contacts::IGroup*> groups() const;

public slots:
    void onGroupAdded(Zelcor::Contacts::IGroup* group);
    void onGroupRemoved(int groupId);
    void onGroupQChangeTimerTimeout();

protected:
    bool event(QEvent* event) override;

private:
    struct Shown
    {
        QPointer<Zelcor::Contacts::IGroup> group;
        int id = 0;
    };

    void updateActions(Zelcor::Contacts::IGroup* group);
    // Rebuilds the sub-menus of the groups at the indexes and of their neighbours (whose first or
    // last standing may have changed); with removed, the rows of the indexes go afterwards.
    void updateThisAndNeighbourGroups(const QList<int>& indexes, bool removed);
    void moveGroup(int from, int to);
    int qValueAt(int index) const;

    QPointer<Menu::MenuModel> m_Menu;
    std::unique_ptr<ActionsHelper> m_ActionsHelper;
    QList<Shown> m_Groups;
    QTimer* m_GroupQChangeTimer;
};

} // namespace Utils
