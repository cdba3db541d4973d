#include "Utils/shortcut_handler.h"

#include "libqml/components/qml_logger_window.h"
#include "libqml/components/style_view.h"

namespace Utils {

ShortcutHandler::ShortcutHandler(QObject* parent)
    : QObject(parent)
{ }

void ShortcutHandler::enableSessionShortcuts(QObject* settings)
{
    if (!settings || m_SessionShortcutsEnabled)
        return;
    m_SessionShortcutsEnabled = true;
    emit shortcutsChanged();
}

void ShortcutHandler::disableSessionShortcuts()
{
    if (!m_SessionShortcutsEnabled)
        return;
    m_SessionShortcutsEnabled = false;
    emit shortcutsChanged();
}

void ShortcutHandler::showStyleView()
{
    QML::StyleView* view = QML::StyleView::instance();
    if (!view)
        view = new QML::StyleView(nullptr);
    view->loadView();
    view->show();
}

void ShortcutHandler::showQmlLoggerWindow()
{
    QML::QmlLoggerWindow::instance()->showAndActivate();
}

} // namespace Utils
