#pragma once
// The UI-neutral list of menu entries that QML menus and native menus are built from; one row
// per Utils::Menu::MenuItem, read by QML through the "menuItem" role, count and getItemAt.

#include <QAbstractListModel>
#include <QList>

class QMenu;

namespace Utils {
namespace Menu {

class MenuItem;

class MenuModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { MenuItemRole = Qt::UserRole + 1 };

    MenuModel(QObject* parent, int windowContext);
    ~MenuModel() override;

    // A new model mirroring the actions of a widget menu (and its sub-menus); null for no menu.
    static MenuModel* createModelFromQMenu(QMenu* menu, QObject* parent);

    // A new entry owned by the model, not yet added to the rows.
    MenuItem* createMenuItem(const QString& text);
    // Inserts at index; an index outside the rows appends. Returns the item, null for none.
    MenuItem* addMenuItem(MenuItem* item, int index = -1);
    MenuItem* addSeparator(int index = -1);
    void removeMenuItem(int index);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE Utils::Menu::MenuItem* getItemAt(int index) const;
    QList<MenuItem*> getMenuItems() const { return m_Items; }
    int indexOf(MenuItem* item) const { return m_Items.indexOf(item); }
    // No entry one can act on; with strict, no rows at all.
    bool isEmpty(bool strict) const;

signals:
    void countChanged(int count);
    void triggered(Utils::Menu::MenuItem* item);

private slots:
    void onMenuItemDestroyed();
    void onMenuItemTriggered(bool checked);
    void onMenuMenuItemTriggered(Utils::Menu::MenuItem* item);

private:
    void takeRow(int index, bool disconnectItem);

    int m_WindowContext;
    QList<MenuItem*> m_Items;
};

} // namespace Menu
} // namespace Utils
