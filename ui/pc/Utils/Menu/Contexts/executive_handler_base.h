#pragma once
// Mirrors the rows of the executives model into entries of a menu and keeps them in step with the
// model's insertions, removals, resets and layout changes. Each row has one slot in the entry
// list, empty for a row that got no entry, so that removals by row always take the right entries.

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class QAbstractItemModel;
class QModelIndex;

namespace Zelcor {
namespace Contacts {
class IContact;
}
} // namespace Zelcor

namespace Utils {

class MenuActionStore;
namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class ExecutiveHandlerBase : public QObject
{
    Q_OBJECT
public:
    // The first fill runs on the next pass of the event loop, after the menu is populated.
    ExecutiveHandlerBase(MenuActionStore* store, QAbstractItemModel* model, Menu::MenuModel* menu, QObject* parent);

    // The entries in model row order.
    QList<Menu::MenuItem*> getMenuItems() const;
    // The entry of the contact; null when it has none.
    Menu::MenuItem* getMenuItem(const QObject* contact) const;

protected slots:
    void onRowsInserted(const QModelIndex& parent, int start, int end);
    void onRowsRemoved(const QModelIndex& parent, int start, int end);
    virtual void onModelReset();

protected:
    using Entry = QPair<QPointer<Zelcor::Contacts::IContact>, QPointer<Menu::MenuItem>>;

    // The new entry of the contact in model row `index`, placed in the menu; null for none.
    virtual Menu::MenuItem* createMenuItem(Zelcor::Contacts::IContact* contact, int index) = 0;
    // Runs after every change of the entries.
    virtual void modelUpdated() = 0;

    MenuActionStore* getActionStore() const { return m_Store; }
    Menu::MenuModel* menu() const { return m_Menu; }
    const QList<Entry>& entries() const { return m_Entries; }

private:
    QPointer<MenuActionStore> m_Store;
    QPointer<QAbstractItemModel> m_Model;
    QPointer<Menu::MenuModel> m_Menu;
    QList<Entry> m_Entries;
};

} // namespace Utils
