/*
 * Turns menu identifiers into log text and tells whether a family has a key for a number, both by
 * way of Qt's enum meta-data. The isValid methods and typed enumToString overloads only choose the
 * family for the hasKey and familyText templates. The overload for a plain int asks the families
 * in turn, which the static assertions make unambiguous by keeping their ranges apart.
 * layoutItemIdToString looks at the item's type first, because provider and communication-window
 * ids belong to none of these families.
 */
#include "Utils/Menu/Bar/menu_bar_ids.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "zelcor/actions/action.h"
#include "zelcor/controllers/communication_session.h"

#include <QMetaEnum>

namespace Utils {
namespace MenuBar {

// Samples along the list catch an entry added or removed without renumbering: EMinimize stands at
// position 23, so it must be 97 + 23 = 120.
static_assert(ActionId::EAcceptIncomingQviCall == 116 && ActionId::EMinimize == 120 && ActionId::EShowOstrel == 140
        && ActionId::EOwnProfile == 166 && ActionId::ECheckForUpdates == 193 && ActionId::EInvalid == 194,
    "the menu-bar actions are numbered by their place in the list");
// Each family starts one above the EInvalid of the one before: 54 and 55, 64 and 65, 96 and 97,
// 194 and 195, 207 and 208.
static_assert(Context::EInvalid + 1 == ItemType::EZelcorAction && ItemType::EInvalid + 1 == MenuId::EFileOrAppName
        && MenuId::EInvalid + 1 == ActionId::EQuit && ActionId::EInvalid + 1 == ActionGroupId::EGroups
        && ActionGroupId::EInvalid + 1 == TextId::ESelectedContactName,
    "the families share one integer space without gaps or overlaps");

QString enumText(const QMetaObject& family, const QMetaEnum& values, int value)
{
    static const QString format = QStringLiteral("%1::%2(%3)");
    // The key is null for a number outside the enumerator set, and the number is then printed: 300
    // as an ActionId ends in "Value(300)".
    const char* key = values.valueToKey(value);
    return format.arg(QLatin1String(family.className()), QLatin1String(values.name()),
        key ? QString::fromLatin1(key) : QString::number(value));
}

namespace {

template <typename Family> QString familyText(int value)
{
    return enumText(Family::staticMetaObject, QMetaEnum::fromType<typename Family::Value>(), value);
}

template <typename Family> bool hasKey(int value)
{
    // EInvalid is a registered key too, so Context::isValid(54) is true; callers that need a real
    // member must rule it out themselves.
    return QMetaEnum::fromType<typename Family::Value>().valueToKey(value) != nullptr;
}

} // namespace

bool Context::isValid(int value)
{
    return hasKey<Context>(value);
}

bool ItemType::isValid(int value)
{
    return hasKey<ItemType>(value);
}

bool MenuId::isValid(int value)
{
    return hasKey<MenuId>(value);
}

bool ActionId::isValid(int value)
{
    return hasKey<ActionId>(value);
}

bool ActionGroupId::isValid(int value)
{
    return hasKey<ActionGroupId>(value);
}

bool TextId::isValid(int value)
{
    return hasKey<TextId>(value);
}

QString enumToString(WindowContext::Value value)
{
    return familyText<WindowContext>(value);
}

QString enumToString(Context::Value value)
{
    return familyText<Context>(value);
}

QString enumToString(ItemType::Value value)
{
    return familyText<ItemType>(value);
}

QString enumToString(MenuId::Value value)
{
    return familyText<MenuId>(value);
}

QString enumToString(ActionId::Value value)
{
    return familyText<ActionId>(value);
}

QString enumToString(ActionGroupId::Value value)
{
    return familyText<ActionGroupId>(value);
}

QString enumToString(TextId::Value value)
{
    return familyText<TextId>(value);
}

QString enumToString(int id)
{
    // For 60 the Context test fails and ItemType answers with EMenu. WindowContext is not asked,
    // since its values are bits outside the shared space. Core actions come last, so a menu family
    // wins if both know the number.
    if (Context::isValid(id))
        return familyText<Context>(id);
    if (ItemType::isValid(id))
        return familyText<ItemType>(id);
    if (MenuId::isValid(id))
        return familyText<MenuId>(id);
    if (ActionId::isValid(id))
        return familyText<ActionId>(id);
    if (ActionGroupId::isValid(id))
        return familyText<ActionGroupId>(id);
    if (TextId::isValid(id))
        return familyText<TextId>(id);
    if (Zelcor::Actions::Action::isValid(id))
        return Zelcor::Actions::Action::enumToString(Zelcor::Actions::Action::Id(id));
    return QString();
}

QString layoutItemIdToString(ItemType::Value type, int id)
{
    switch (type) {
    case ItemType::EProviderAction:
        return QStringLiteral("Providers::MenuActionId (%1)").arg(id);
    case ItemType::ECommsWindowAction: {
        using CommsActions = Actions::CommunicationsWindowMenuActions;
        return enumText(CommsActions::staticMetaObject, QMetaEnum::fromType<CommsActions::ActionType>(), id);
    }
    case ItemType::ESeparator:
    case ItemType::EInvalid:
        return QStringLiteral("no id");
    case ItemType::EZelcorAction:
    case ItemType::EMenuBarAction:
    case ItemType::EActionGroup:
    case ItemType::EMenu:
    case ItemType::ELayout:
    case ItemType::EText:
        // These types keep a shared-space id or a core action id, which the int overload tells
        // apart.
        return enumToString(id);
    }
    return QString();
}

} // namespace MenuBar
} // namespace Utils
