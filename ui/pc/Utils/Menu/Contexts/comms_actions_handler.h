#pragma once
// Binds the media entries of a session's Communication menu (chat, call, call from the phone,
// video) to the session's core actions: each entry reads the text of what it would do now, fires
// its action on the next turn of the event loop, and shows only while the session offers it.

#include "Utils/Menu/Bar/menu_bar_layout.h"

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Actions {
class Provider;
}
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

namespace Utils {

class MenuActionStore;

class CommsActionsHandler : public QObject
{
    Q_OBJECT
public:
    CommsActionsHandler(MenuActionStore* store, const MenuBarLayout& layout,
        Zelcor::Controllers::CommunicationSession* session, Zelcor::Actions::Provider* actionsProvider,
        QObject* parent);
    ~CommsActionsHandler() override;

public slots:
    // Texts, bindings and votes again from the session's actions as they are now.
    void onCheckActions();

private:
    QPointer<MenuActionStore> m_Store;
    MenuBarLayout m_Layout;
    QPointer<Zelcor::Actions::Provider> m_ActionsProvider;
};

} // namespace Utils
