#pragma once
// The application's menu actions for tests of menu bars: one action per id given, its text
// "action " and the id.

#include "Providers/menu_action_provider.h"

#include <QAction>
#include <QList>

namespace TestSupport {

class ApplicationActions : public Providers::MenuActionProvider
{
public:
    explicit ApplicationActions(const QList<Providers::MenuActionId>& ids)
    {
        for (Providers::MenuActionId id : ids)
            addAction(id, new QAction(QStringLiteral("action %1").arg(int(id)), this));
    }
    QMenu* getActionsMenu() override { return nullptr; }
    QMenu* getSettingsMenu() override { return nullptr; }
};

} // namespace TestSupport
