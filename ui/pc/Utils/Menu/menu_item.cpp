/*
 * Holds the state of one menu entry and tells its listeners about changes. Setters for the
 * notified properties return early on an equal value, which keeps two-way bindings from looping.
 * The item type is not stored but derived from the sub-menu and the separator flag, so changes to
 * either compare the type before and after.
 */
#include "Utils/Menu/menu_item.h"

#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"

namespace Utils {
namespace Menu {

MenuItem::MenuItem(const QString& text, QObject* parent, int windowContext)
    : QObject(parent)
    , m_Text(text)
    , m_WindowContext(windowContext)
{
    // Being queued, the call waits for the event loop; Qt drops it if the entry is deleted first.
    CHECKED_CONNECT(this, &MenuItem::deferredTrigger, this, &MenuItem::trigger, Qt::QueuedConnection);
}

MenuItem::MenuItem(QObject* parent, int windowContext)
    : MenuItem(QString(), parent, windowContext)
{ }

MenuItem::~MenuItem()
{
    // Sent while the entry's members still exist, unlike QObject::destroyed, which comes after
    // they are gone.
    emit aboutToBeDestroyed();
}

void MenuItem::setText(const QString& text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    emit textChanged();
}

void MenuItem::setIconSource(const QString& iconSource)
{
    if (iconSource == m_IconSource)
        return;
    m_IconSource = iconSource;
    emit iconSourceChanged();
}

void MenuItem::setCheckable(bool checkable)
{
    if (checkable == m_Checkable)
        return;
    m_Checkable = checkable;
    emit checkableChanged();
}

void MenuItem::setChecked(bool checked)
{
    if (checked == m_Checked)
        return;
    m_Checked = checked;
    emit checkedChanged();
}

void MenuItem::setEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    emit isEnabledChanged(enabled);
}

void MenuItem::setVisible(bool visible)
{
    if (visible == m_Visible)
        return;
    m_Visible = visible;
    emit isVisibleChanged(visible);
}

void MenuItem::setShortcut(const QKeySequence& shortcut)
{
    if (shortcut == m_Shortcut)
        return;
    m_Shortcut = shortcut;
    emit shortcutChanged();
}

void MenuItem::setWindowContext(int windowContext)
{
    if (windowContext == m_WindowContext)
        return;
    m_WindowContext = windowContext;
    emit windowContextChanged();
}

void MenuItem::setVisibilityContext(int visibilityContext)
{
    if (visibilityContext == m_VisibilityContext)
        return;
    m_VisibilityContext = visibilityContext;
    emit visibilityContextChanged();
}

void MenuItem::setSeparator(bool separator)
{
    // Read before the flag changes: a plain entry goes from 0 to 2 and reports it, while one with
    // a sub-menu stays 3 and reports nothing.
    const int oldType = itemType();
    m_Separator = separator;
    updateItemType(oldType);
}

void MenuItem::setMenuModel(MenuModel* model)
{
    if (model == m_MenuModel)
        return;
    const int oldType = itemType();
    MenuModel* old = m_MenuModel;
    emit menuModelAboutToChange(old, model);
    m_MenuModel = model;
    if (model)
        model->setParent(this);
    // A model that has been given another parent is left alone. Deferred deletion keeps the old
    // model valid for the listeners of menuModelChanged below.
    if (old && old->parent() == this)
        old->deleteLater();
    emit menuModelChanged(model);
    updateItemType(oldType);
}

int MenuItem::itemType() const
{
    // A sub-menu takes precedence over the separator flag.
    if (m_MenuModel)
        return ItemType::EMenu;
    return m_Separator ? ItemType::ESeparator : ItemType::EPlain;
}

void MenuItem::trigger()
{
    // Toggling comes first, so triggered carries the new state: an unchecked entry emits
    // checkedChanged, then triggered(true).
    if (m_Checkable)
        setChecked(!m_Checked);
    emit triggered(m_Checked);
}

void MenuItem::updateItemType(int oldType)
{
    const int type = itemType();
    if (type != oldType)
        emit itemTypeChanged(type);
}

} // namespace Menu
} // namespace Utils
