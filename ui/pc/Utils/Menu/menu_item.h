#pragma once
// The UI-neutral menu entry that QML menus and native menus are both built from.

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Utils {
namespace Menu {

class MenuModel;

// What QML draws for an entry (read as ItemType.ESeparator, ItemType.EMenu, ...).
class ItemType
{
    Q_GADGET
public:
    enum Value { EPlain = 0, ELabel = 1, ESeparator = 2, EMenu = 3 };
    Q_ENUM(Value)
};

class MenuItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged)
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable NOTIFY checkableChanged)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY isVisibleChanged)
    Q_PROPERTY(QKeySequence shortcut READ shortcut WRITE setShortcut NOTIFY shortcutChanged)
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ menuModel NOTIFY menuModelChanged)
    Q_PROPERTY(int itemType READ itemType NOTIFY itemTypeChanged)
    // Bit sets of window kinds: the shortcut applies in windowContext, the entry shows in
    // visibilityContext (all kinds by default).
    Q_PROPERTY(int windowContext READ windowContext WRITE setWindowContext NOTIFY windowContextChanged)
    Q_PROPERTY(int visibilityContext READ visibilityContext WRITE setVisibilityContext NOTIFY visibilityContextChanged)
public:
    MenuItem(const QString& text, QObject* parent, int windowContext);
    MenuItem(QObject* parent, int windowContext);
    ~MenuItem() override;

    QString text() const { return m_Text; }
    void setText(const QString& text);
    QString iconSource() const { return m_IconSource; }
    void setIconSource(const QString& iconSource);
    bool isCheckable() const { return m_Checkable; }
    void setCheckable(bool checkable);
    bool isChecked() const { return m_Checked; }
    void setChecked(bool checked);
    bool isEnabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_Visible; }
    void setVisible(bool visible);
    QKeySequence shortcut() const { return m_Shortcut; }
    void setShortcut(const QKeySequence& shortcut);
    bool isSeparator() const { return m_Separator; }
    void setSeparator(bool separator);
    int windowContext() const { return m_WindowContext; }
    void setWindowContext(int windowContext);
    int visibilityContext() const { return m_VisibilityContext; }
    void setVisibilityContext(int visibilityContext);
    QVariant data() const { return m_Data; }
    void setData(const QVariant& data) { m_Data = data; }

    MenuModel* menuModel() const { return m_MenuModel; }
    // The entry owns its sub-menu: a replaced one is deleted.
    void setMenuModel(MenuModel* model);
    int itemType() const;

public slots:
    // A checkable entry toggles, then the entry reports the trigger.
    void trigger();

signals:
    void triggered(bool checked);
    // Emitted from QML; reaches trigger() queued, after the menu has closed.
    void deferredTrigger();
    void aboutToBeDestroyed();
    void menuModelAboutToChange(Utils::Menu::MenuModel* oldModel, Utils::Menu::MenuModel* newModel);
    void menuModelChanged(Utils::Menu::MenuModel* model);
    void itemTypeChanged(int type);
    void textChanged();
    void iconSourceChanged();
    void checkableChanged();
    void checkedChanged();
    void isEnabledChanged(bool enabled);
    void isVisibleChanged(bool visible);
    void shortcutChanged();
    void windowContextChanged();
    void visibilityContextChanged();

private:
    void updateItemType(int oldType);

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
};

} // namespace Menu
} // namespace Utils
