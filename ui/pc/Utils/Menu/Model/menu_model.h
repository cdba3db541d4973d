#pragma once
// The UI-neutral list of menu entries that QML menus and native menus are built from; one row
// per Utils::Menu::MenuItem, read by QML through the "menuItem" role, count and getItemAt.
// Besides the rows the model votes, through its own voter, whether the entry owning it is enabled
// and visible; hides leading, trailing and doubled separators 5 ms after the last change; and
// reports every triggered entry of its tree as its own triggered(). A view about to show the
// entries says so (aboutToShow), so that entries filled on demand are filled first.

#include <QAbstractListModel>
#include <QList>

class QMenu;
class QTimer;

namespace Utils {

class AggregationVoter;

namespace Menu {

class MenuItem;

class MenuModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { MenuItemRole = Qt::UserRole + 1 };

    // A new model's voter stands at disabled and hidden: there is nothing in it.
    MenuModel(QObject* parent, int windowContext);
    ~MenuModel() override;

    // A new model mirroring the actions of a widget menu (and its sub-menus); null for no menu.
    static MenuModel* createModelFromQMenu(QMenu* menu, QObject* parent);

    // A new entry owned by the model, not yet added to the rows.
    MenuItem* createMenuItem(const QString& text);
    // Inserts at index; an index outside the rows appends. Returns the item, null for none.
    MenuItem* addMenuItem(MenuItem* item, int index = -1);
    MenuItem* addSeparator(int index = -1);
    // A disabled text entry.
    MenuItem* addLabel(const QString& text, int index = -1);
    void removeMenuItem(int index);
    void removeMenuItem(MenuItem* item);
    // Moves the row so that it ends at toIndex.
    void moveItem(int fromIndex, int toIndex);
    void moveItem(MenuItem* item, int toIndex);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE Utils::Menu::MenuItem* getItemAt(int index) const;
    QList<MenuItem*> getMenuItems() const { return m_Items; }
    int indexOf(MenuItem* item) const { return m_Items.indexOf(item); }
    // The first row at or after start whose entry was made from a layout node of that type.
    int indexOfLayoutItemType(int layoutItemType, int start = 0) const;
    // No entry one can act on; with strict, no rows at all.
    bool isEmpty(bool strict) const;
    // The model's vote on the entry that owns it.
    AggregationVoter* getVoter() const { return m_Voter; }

signals:
    void countChanged(int count);
    void triggered(Utils::Menu::MenuItem* item);
    // Emitted by the QML menu that is about to show the rows.
    void aboutToShow();

private slots:
    void onMenuItemDestroyed();
    void onMenuItemTypeChanged();
    void onMenuItemTriggered(bool checked);
    void onMenuMenuItemTriggered(Utils::Menu::MenuItem* item);
    void onCheckItems(bool);
    void onItemVisibleChanged(bool visible);
    void updateSeparatorVisibility();

private:
    struct Census
    {
        bool noActionable = true;
        bool enabledAndVisible = false;
        bool anyVisible = false;
        bool labelsOrSeparators = false;
    };
    Census takeCensus(bool quick) const;
    void connectMenuModel(MenuModel* subModel);
    void removeRow(int index, bool disconnectItem);
    void takeRow(int index, bool disconnectItem);

    int m_WindowContext;
    QList<MenuItem*> m_Items;
    AggregationVoter* m_Voter;
    QTimer* m_DelayedSeparatorUpdateTimer;
};

} // namespace Menu
} // namespace Utils
