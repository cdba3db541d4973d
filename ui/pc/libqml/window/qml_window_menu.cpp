// QML::Window: popup menus drawn by QML or shown as native menus.

#include "libqml/window/qml_window.h"

#include "Utils/Menu/Model/menu_adapter.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/setting/settings.h"

#include <QCursor>
#include <QMenu>

namespace QML {
namespace {

const char* const deleteOnCloseProperty = "deleteOnClose";

} // namespace

void Window::openMenu(QMenu* menu, QPoint pos, bool deleteOnClose, Utils::Menu::MenuModel* menuModel)
{
    if (menu && s_LastMenu)
        LOG_ERROR << Q_FUNC_INFO << " can't open new menu before the previous menu has been destroyed";

    // A menu must have entries, and so must a model given with it; without a menu, the model alone
    // must have them.
    const bool usable = menu ? (!menu->isEmpty() && (!menuModel || !menuModel->isEmpty(false)))
                             : (menuModel && !menuModel->isEmpty(false));
    if (!usable) {
        LOG_ERROR << (menu ? "empty" : "null") << " menu";
        LOG_ERROR << (menuModel ? "empty" : "null") << " menuModel";
        // A menu handed over for deletion is released even though it is never shown.
        if (menu && deleteOnClose)
            menu->deleteLater();
        return;
    }

    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    if (settings.value(Zelcor::Setting::Keys::QmlMenus, true).toBool()) {
        // A model whose parent is this window was made here from an earlier menu and goes now; a
        // caller's model is merely replaced.
        if (m_MenuModel && m_MenuModel->parent() == this)
            delete m_MenuModel.data();
        if (menuModel) {
            m_MenuModel = menuModel;
        } else {
            m_MenuModel = Utils::Menu::MenuModel::createModelFromQMenu(menu, this);
            CHECKED_CONNECT(m_MenuModel.data(), &QObject::destroyed, this, &Window::menuModelChanged);
            if (deleteOnClose)
                CHECKED_CONNECT(m_MenuModel.data(), &QObject::destroyed, menu, &QObject::deleteLater);
            // Kept on the menu itself, since aboutToOpenMenu later has nothing but the menu to
            // decide by.
            menu->setProperty(deleteOnCloseProperty, deleteOnClose);
            // Must run before s_LastMenu is set, or it would delete the menu being opened.
            aboutToOpenMenu();
            s_LastMenu = menu;
        }
        // Sent before openQmlMenu, so that QML bindings already see the new model when the popup
        // opens.
        emit menuModelChanged();
        emit openQmlMenu(pos);
        return;
    }

    if (!menu) {
        // The caller has no pointer to this menu, so it is marked to delete itself after closing.
        menu = new QMenu;
        new Utils::Menu::MenuAdapter(menuModel, menu, -1);
        deleteOnClose = true;
    }
    // Position (0, 0) stands for the mouse pointer; (10, 20) is that point of the window mapped to
    // the screen.
    const QPoint globalPos = pos != QPoint(0, 0) ? mapToGlobal(pos) : QCursor::pos();
    // Deletion is deferred because QMenu announces hiding before it reports the chosen action.
    if (deleteOnClose)
        CHECKED_CONNECT(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(globalPos);
    m_CurrentMenu = menu;
    CHECKED_CONNECT(menu, &QMenu::aboutToHide, this, &Window::disconnectMenuClosingSignals);
    connectMenuClosingSignals();
}

void Window::releaseClosedMenu(QObject* menuModel)
{
    // Only the model shown now, made here from a menu; a model the caller gave stays the caller's.
    if (!m_MenuModel || m_MenuModel != menuModel || m_MenuModel->parent() != this)
        return;
    // The menu closes before it reports the chosen entry, whose item then triggers queued
    // (MenuItem::deferredTrigger): deleted now, the model would take that trigger with it. The
    // deletion is queued behind it instead.
    const QPointer<Utils::Menu::MenuModel> closed = m_MenuModel;
    // With the window as context, the call is dropped if the window goes first; the model, its
    // child, is then deleted with it.
    QMetaObject::invokeMethod(
        this,
        [closed]() {
            if (closed)
                closed->deleteLater();
        },
        Qt::QueuedConnection);
}

void Window::aboutToOpenMenu()
{
    // s_LastMenu is shared by all windows, so this can delete a menu that another window opened.
    // The pointer then clears itself.
    if (s_LastMenu && s_LastMenu->property(deleteOnCloseProperty).toBool())
        delete s_LastMenu.data();
}

void Window::connectMenuClosingSignals()
{
    // Moving or resizing the window would leave a native menu at its old place, so either closes
    // it. The connections are kept for disconnectMenuClosingSignals to undo when the menu hides.
    m_MenuClosingConnections << CHECKED_CONNECT(this, &QWindow::xChanged, this, &Window::closeCurrentMenu)
                             << CHECKED_CONNECT(this, &QWindow::yChanged, this, &Window::closeCurrentMenu)
                             << CHECKED_CONNECT(this, &QWindow::widthChanged, this, &Window::closeCurrentMenu)
                             << CHECKED_CONNECT(this, &QWindow::heightChanged, this, &Window::closeCurrentMenu);
}

void Window::disconnectMenuClosingSignals()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_MenuClosingConnections))
        disconnect(connection);
    m_MenuClosingConnections.clear();
}

void Window::closeCurrentMenu()
{
    if (m_CurrentMenu)
        m_CurrentMenu->close();
}

} // namespace QML
