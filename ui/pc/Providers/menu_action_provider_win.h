#pragma once
// The Windows menu action provider: the actions menu and the settings menu.

#include "Providers/menu_action_provider.h"

namespace Providers {

class MenuActionProviderWin : public MenuActionProvider
{
    Q_OBJECT
public:
    explicit MenuActionProviderWin(QObject* parent = nullptr);

    // A new menu that deletes itself when hidden.
    QMenu* getActionsMenu() override;
    // A new menu owned by the caller.
    QMenu* getSettingsMenu() override;

private:
    // The call settings, options, call centre and emergency address, always on top, about and
    // help, sign-out and exit, in their groups.
    void addSettingsAndSessionEntries(QMenu* menu) const;
};

} // namespace Providers
