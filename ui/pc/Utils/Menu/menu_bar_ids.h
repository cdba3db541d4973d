#pragma once
// The menu identifiers. Context, item types, menus, actions and texts share one integer space,
// so that one number names one thing wherever it is stored or passed; the window context is a
// bit set of window kinds.

#include <QObject>

namespace Utils {
namespace MenuBar {

class WindowContext
{
    Q_GADGET
public:
    enum Value { ELoginWindow = 16, ELMLoginWindow = 32 };
    Q_ENUM(Value)
};

class Context
{
    Q_GADGET
public:
    enum Value { EInvalid = 54 };
    Q_ENUM(Value)
};

class ItemType
{
    Q_GADGET
public:
    enum Value { EMenu = 60, EText = 62, ESeparator = 63, EInvalid = 64 };
    Q_ENUM(Value)
};

class MenuId
{
    Q_GADGET
public:
    enum Value {};
    Q_ENUM(Value)
};

class ActionId
{
    Q_GADGET
public:
    enum Value {};
    Q_ENUM(Value)
};

class TextId
{
    Q_GADGET
public:
    enum Value {};
    Q_ENUM(Value)
};

} // namespace MenuBar
} // namespace Utils
