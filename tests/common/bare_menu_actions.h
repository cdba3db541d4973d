#pragma once
// The application's menu actions without the menus built from them, for suites that need the
// actions alone.

#include "Providers/menu_action_provider.h"

namespace TestSupport {

class BareMenuActions : public Providers::MenuActionProvider
{
public:
    QMenu* getActionsMenu() override { return nullptr; }
    QMenu* getSettingsMenu() override { return nullptr; }
};

} // namespace TestSupport
