#pragma once
// The UI-neutral menu entry that QML menus and native menus are both built from.

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Utils {

class AggregationEnabler;
class AggregationVoter;
class MenuBarLayoutItem;

namespace Menu {

class MenuModel;

// Which of an entry's states its sub-menu votes on: none, enabled, or enabled and visible.
class Appearance
{
    Q_GADGET
public:
    enum Value { EUntouched = 0, EEnabled = 1, EVisible = 2 };
    Q_ENUM(Value)
};

// What QML draws for an entry (read as ItemType.ESeparator, ItemType.EMenu, ...).
class ItemType
{
    Q_GADGET
public:
    enum Value { EPlain = 0, ELabel = 1, ESeparator = 2, EMenu = 3 };
    Q_ENUM(Value)
    static bool isValid(int value);
};

// The log text form of the two, as for the menu identifiers ("Utils::Menu::ItemType::Value(EMenu)").
QString enumToString(ItemType::Value value);
QString enumToString(Appearance::Value value);

class MenuItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString iconSource READ getIconSource WRITE setIconSource NOTIFY iconSourceChanged)
    Q_PROPERTY(bool separator READ isSeparator NOTIFY isSeparatorChanged)
    Q_PROPERTY(bool checkable READ isCheckable WRITE setIsCheckable NOTIFY isCheckableChanged)
    Q_PROPERTY(bool checked READ isChecked WRITE setIsChecked NOTIFY isCheckedChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setIsEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setIsVisible NOTIFY isVisibleChanged)
    // The stored key sequence, also where a sub-menu hides it; QML menus bind shortcutText.
    Q_PROPERTY(QKeySequence shortcut READ getRawShortcut WRITE setShortcut NOTIFY shortcutChanged)
    // The shortcut as QML menus take it; QML cannot turn a key sequence into text.
    Q_PROPERTY(QString shortcutText READ getShortcutText NOTIFY shortcutTextChanged)
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ getMenuModel NOTIFY menuModelChanged)
    Q_PROPERTY(int itemType READ getItemType NOTIFY itemTypeChanged)
    // Bit sets of window kinds: the shortcut applies in windowContext, the entry shows in
    // visibilityContext (all kinds by default).
    Q_PROPERTY(int windowContext READ getWindowContext WRITE setWindowContext NOTIFY windowContextChanged)
    Q_PROPERTY(
        int visibilityContext READ getVisibilityContext WRITE setVisibilityContext NOTIFY visibilityContextChanged)
    Q_PROPERTY(int itemId READ getItemId)
public:
    // The id of an entry not built from a layout node.
    static constexpr int NoId = int(0x80000000u);

    // Enabled and visible follow the entry's own enabler, which starts with no votes.
    MenuItem(const QString& text, QObject* parent, int windowContext);
    MenuItem(QObject* parent, int windowContext);
    ~MenuItem() override;

    // An entry made by the model from a layout node (action groups, layouts and invalid nodes are
    // refused): type, id, contexts, shortcut and appearance come from the node; a menu gets its
    // sub-menu model, a text votes itself disabled.
    static MenuItem* fromLayoutItem(const MenuBarLayoutItem& layoutItem, MenuModel* model);

    // The layout node's type (MenuBar::ItemType), EInvalid for entries not made from one.
    int getLayoutItemType() const { return m_LayoutItemType; }
    int getItemId() const { return m_Id; }
    int getContext() const { return m_Context; }
    Appearance::Value getAppearance() const { return m_Appearance; }
    void setAppearance(Appearance::Value appearance) { m_Appearance = appearance; }

    // The enabler whose votes decide enabled and visible.
    AggregationEnabler* getAggregator() const { return m_Aggregator; }
    // The voter of one context object, made on first request; it goes when the context goes.
    AggregationVoter* getCreateVoter(QObject* context);
    // The sub-menu model, made first when there is none or when replace is set.
    MenuModel* getCreateMenuModel(bool replace = false);
    MenuModel* getMenuModel() const { return m_MenuModel; }
    // The entry takes a sub-menu model without parent and deletes a replaced one it owns; the
    // sub-menu votes on the entry as its appearance says.
    void setMenuModel(MenuModel* model);

    QString getText() const { return m_Text; }
    QString getIconSource() const { return m_IconSource; }
    bool isSeparator() const { return m_Separator; }
    bool isCheckable() const { return m_Checkable; }
    bool isChecked() const { return m_Checked; }
    bool isEnabled() const { return m_Enabled; }
    bool isVisible() const { return m_Visible; }
    // An entry with a sub-menu shows no shortcut unless raw is set.
    QKeySequence getShortcut(bool raw = false) const;
    QString getShortcutText(bool raw = false) const { return getShortcut(raw).toString(QKeySequence::PortableText); }
    int getWindowContext() const { return m_WindowContext; }
    void setWindowContext(int windowContext);
    int getVisibilityContext() const { return m_VisibilityContext; }
    void setVisibilityContext(int visibilityContext);
    QVariant getData() const { return m_Data; }
    int getItemType() const;

public slots:
    void setText(const QString& text);
    void setIconSource(const QString& iconSource);
    void setIsSeparator(bool separator);
    void setIsCheckable(bool checkable);
    void setIsChecked(bool checked);
    void setShortcut(const QKeySequence& shortcut);
    void setData(const QVariant& data) { m_Data = data; }
    // A checkable entry toggles, then the entry reports the trigger.
    void trigger();
    void setIsEnabled(bool enabled);
    void setIsVisible(bool visible);

signals:
    // Emitted from QML; reaches trigger() queued, after the menu has closed.
    void deferredTrigger();
    void triggered(bool checked = false);
    void aboutToBeDestroyed();
    void menuModelAboutToChange(Utils::Menu::MenuModel* oldModel, Utils::Menu::MenuModel* newModel);
    void textChanged(const QString& text);
    void iconSourceChanged(const QString& iconSource);
    void isSeparatorChanged(bool separator);
    void isCheckableChanged(bool checkable);
    void isCheckedChanged(bool checked);
    void isEnabledChanged(bool enabled);
    void isVisibleChanged(bool visible);
    void shortcutChanged(const QKeySequence& shortcut);
    void shortcutTextChanged(const QString& shortcutText);
    void menuModelChanged(Utils::Menu::MenuModel* model);
    void itemTypeChanged(int type);
    void windowContextChanged();
    void visibilityContextChanged();

private:
    QKeySequence getRawShortcut() const { return getShortcut(true); }
    void updateItemType(int oldType);
    int voteFlags() const;

    QString m_Text;
    QString m_IconSource;
    bool m_Checkable = false;
    bool m_Checked = false;
    bool m_Enabled = true;
    bool m_Visible = true;
    bool m_Separator = false;
    QKeySequence m_Shortcut;
    int m_WindowContext;
    int m_VisibilityContext = -1;
    QVariant m_Data;
    QPointer<MenuModel> m_MenuModel;
    int m_LayoutItemType;
    int m_Id = NoId;
    int m_Context;
    Appearance::Value m_Appearance = Appearance::EEnabled;
    AggregationEnabler* m_Aggregator;
    QHash<QObject*, QPointer<AggregationVoter>> m_Voters;
};

} // namespace Menu
} // namespace Utils
