/*
 * Holds the state of one menu entry and announces changes to it. Most setters return early on an
 * equal value, so a signal means a real change and objects that mirror each other settle. Enabled
 * and visible are normally driven by the entry's enabler, on which the sub-menu's voter and the
 * context voters act. The item type is not stored: it is derived from the sub-menu, the separator
 * flag and the layout type, so code that changes one of these reads the old type first and passes
 * it to updateItemType().
 */
#include "Utils/Menu/Model/menu_item.h"

#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"

namespace Utils {
namespace Menu {
namespace {

// Top-level menus keep their own state; these sub-menus only disable their entry; all others
// also hide it when nothing in them is visible.
Appearance::Value appearanceOf(int id)
{
    // The range test relies on the numeric order of the ids: an id placed between the two ends
    // counts as a top-level menu as well.
    if ((id >= MenuBar::MenuId::EFileOrAppName && id <= MenuBar::MenuId::EContact)
        || id == MenuBar::MenuId::ECallSecurity)
        return Appearance::EUntouched;
    if (id == MenuBar::MenuId::EGroups || id == MenuBar::MenuId::ESharing || id == MenuBar::MenuId::EAddToGroup
        || id == MenuBar::MenuId::ERemoveFromGroup)
        return Appearance::EEnabled;
    return Appearance::EVisible;
}

} // namespace

// A number without an enumerator has no key: 3 (EMenu) is valid, 4 is not.
bool ItemType::isValid(int value)
{
    return QMetaEnum::fromType<Value>().valueToKey(value) != nullptr;
}

QString enumToString(ItemType::Value value)
{
    return MenuBar::enumText(ItemType::staticMetaObject, QMetaEnum::fromType<ItemType::Value>(), value);
}

QString enumToString(Appearance::Value value)
{
    return MenuBar::enumText(Appearance::staticMetaObject, QMetaEnum::fromType<Appearance::Value>(), value);
}

MenuItem::MenuItem(const QString& text, QObject* parent, int windowContext)
    : QObject(parent)
    , m_Text(text)
    , m_WindowContext(windowContext)
    , m_LayoutItemType(MenuBar::ItemType::EInvalid)
    , m_Context(MenuBar::Context::EInvalid)
    , m_Aggregator(new AggregationEnabler(true, this))
{
    // The enabler writes through the ordinary setters, so a value set directly on the entry lasts
    // only until the enabler next reports a different one.
    CHECKED_CONNECT(m_Aggregator, &AggregationEnabler::enabled, this, &MenuItem::setIsEnabled);
    CHECKED_CONNECT(m_Aggregator, &AggregationEnabler::visible, this, &MenuItem::setIsVisible);
    CHECKED_CONNECT(this, &MenuItem::deferredTrigger, this, &MenuItem::trigger, Qt::QueuedConnection);
}

MenuItem::MenuItem(QObject* parent, int windowContext)
    : MenuItem(QString(), parent, windowContext)
{ }

MenuItem::~MenuItem()
{
    // Sent while this is still a whole MenuItem; QObject::destroyed would come only after the
    // members are gone. MenuModel drops the entry's rows on this signal.
    emit aboutToBeDestroyed();
}

MenuItem* MenuItem::fromLayoutItem(const MenuBarLayoutItem& layoutItem, MenuModel* model)
{
    const int type = layoutItem.getType();
    const bool allowed = type != MenuBar::ItemType::EActionGroup && type != MenuBar::ItemType::ELayout
        && type != MenuBar::ItemType::EInvalid;
    ASSERT_RETURN_LOGGING(allowed,
        "!unallowedTypes.contains( item.getType() ) failed. Returning from failed assertion with return value",
        nullptr);
    ASSERT_RETURN_VALUE(model, nullptr);
    // The entry is now a child of the model but has no row yet; the caller still has to pass it to
    // addMenuItem().
    MenuItem* item = model->createMenuItem(QString());
    // Taken before the fields below are written directly, without their change signals;
    // updateItemType() then compares against it.
    const int oldType = item->getItemType();
    item->m_LayoutItemType = type;
    item->m_Id = layoutItem.getId();
    item->m_VisibilityContext = int(layoutItem.getVisibilityContext());
    item->m_Context = layoutItem.getContext();
    item->m_Shortcut = KeyboardShortcuts::getShortcut(layoutItem.getShortcut());
    item->m_Separator = type == MenuBar::ItemType::ESeparator;
    // Has to be set before the sub-menu model is made, because setMenuModel() reads the appearance
    // to choose the votes.
    item->m_Appearance = appearanceOf(layoutItem.getId());
    item->updateItemType(oldType);
    // The layout type alone does not make the entry an EMenu; it becomes one when this call sets
    // the model.
    if (type == MenuBar::ItemType::EMenu)
        item->getCreateMenuModel(false);
    if (type == MenuBar::ItemType::EText)
        item->m_Aggregator->setEnabledBySender(false, item);
    return item;
}

AggregationVoter* MenuItem::getCreateVoter(QObject* context)
{
    ASSERT_RETURN_VALUE(context, nullptr);
    // The hash holds guarded pointers: a voter deleted elsewhere reads as null here, and a new one
    // takes its place.
    if (AggregationVoter* voter = m_Voters.value(context))
        return voter;
    auto* voter = new AggregationVoter(m_Aggregator);
    m_Voters.insert(context, voter);
    // The voter and its votes go with the object it votes for, at once: a document made later
    // must never meet a voter whose context is gone.
    CHECKED_CONNECT(context, &QObject::destroyed, voter, [this, context, voter]() {
        m_Voters.remove(context);
        delete voter;
    });
    return voter;
}

MenuModel* MenuItem::getCreateMenuModel(bool replace)
{
    // The new model is a child of the entry, so a later replacement deletes it in setMenuModel().
    if (!m_MenuModel || replace)
        setMenuModel(new MenuModel(this, m_WindowContext));
    return m_MenuModel;
}

QKeySequence MenuItem::getShortcut(bool raw) const
{
    return m_MenuModel && !raw ? QKeySequence() : m_Shortcut;
}

void MenuItem::setText(const QString& text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    emit textChanged(m_Text);
}

void MenuItem::setIconSource(const QString& iconSource)
{
    if (iconSource == m_IconSource)
        return;
    m_IconSource = iconSource;
    emit iconSourceChanged(m_IconSource);
}

void MenuItem::setIsCheckable(bool checkable)
{
    if (checkable == m_Checkable)
        return;
    m_Checkable = checkable;
    emit isCheckableChanged(checkable);
}

void MenuItem::setIsChecked(bool checked)
{
    if (checked == m_Checked)
        return;
    m_Checked = checked;
    emit isCheckedChanged(checked);
}

void MenuItem::setIsEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    emit isEnabledChanged(enabled);
}

void MenuItem::setIsVisible(bool visible)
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
    // Only plain entries show a shortcut, so only they announce one.
    if (getItemType() != ItemType::EPlain)
        return;
    emit shortcutChanged(getShortcut());
    emit shortcutTextChanged(getShortcutText());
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

void MenuItem::setIsSeparator(bool separator)
{
    if (separator == m_Separator)
        return;
    const int oldType = getItemType();
    m_Separator = separator;
    emit isSeparatorChanged(separator);
    updateItemType(oldType);
}

// The order matters: the old type is read first, listeners hear of the swap while the old model is
// still in place, and the old voter lets go before the new one joins, so two sub-menus do not vote
// on the entry at once.
void MenuItem::setMenuModel(MenuModel* model)
{
    if (model == m_MenuModel)
        return;
    const int oldType = getItemType();
    MenuModel* old = m_MenuModel;
    emit menuModelAboutToChange(old, model);
    if (old) {
        old->getVoter()->removeAggregator(m_Aggregator);
        // A model with another parent is only let go. An owned one is deleted later, so receivers
        // of menuModelChanged can still touch it.
        if (old->parent() == this)
            old->deleteLater();
    }
    m_MenuModel = model;
    if (model) {
        if (!model->parent())
            model->setParent(this);
        // With EUntouched the flags are 0 and the sub-menu gets no vote. The appearance is read
        // only here, so a later setAppearance() takes effect with the next model.
        if (const int flags = voteFlags())
            model->getVoter()->addAggregator(m_Aggregator, flags);
    }
    emit menuModelChanged(model);
    updateItemType(oldType);
}

int MenuItem::voteFlags() const
{
    switch (m_Appearance) {
    case Appearance::EUntouched:
        return 0;
    case Appearance::EEnabled:
        return AggregationVoter::VoteEnabled;
    case Appearance::EVisible:
        return AggregationVoter::VoteBoth;
    }
    return 0;
}

// The first match wins: an entry with both a sub-menu and the separator flag is an EMenu, and
// setting the flag on it changes no type.
int MenuItem::getItemType() const
{
    if (m_MenuModel)
        return ItemType::EMenu;
    if (m_Separator)
        return ItemType::ESeparator;
    return m_LayoutItemType == MenuBar::ItemType::EText ? ItemType::ELabel : ItemType::EPlain;
}

void MenuItem::trigger()
{
    // Toggling comes first, so triggered() carries the new state: an unchecked checkable entry
    // reports true.
    if (m_Checkable)
        setIsChecked(!m_Checked);
    emit triggered(m_Checked);
}

void MenuItem::updateItemType(int oldType)
{
    const int type = getItemType();
    if (type == oldType)
        return;
    emit itemTypeChanged(type);
    // Gaining or losing a sub-menu changes the shown shortcut although the stored one stays. An
    // entry with Ctrl+N announces an empty text when it gets a sub-menu, and Ctrl+N again when it
    // loses it.
    if (!m_Shortcut.isEmpty() && (type == ItemType::EMenu || oldType == ItemType::EMenu))
        emit shortcutTextChanged(getShortcutText());
}

} // namespace Menu
} // namespace Utils
