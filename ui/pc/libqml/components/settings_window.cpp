/*
 * Shows the settings document over the given model in a window of its own and renews the
 * translated title when the language changes.
 */
#include "libqml/components/settings_window.h"

#include "Utils/Settings/settings_model.h"

#include <QCoreApplication>
#include <QEvent>

namespace QML {

SettingsWindow::SettingsWindow(Utils::Settings::SettingsModel* model, QWindow* parent)
    : Window(false, true, parent)
{
    setWindowTitle(title());
    setContextProperty(QStringLiteral("settingsModel"), model);
    loadQML(QStringLiteral("qrc:/windows/SettingsWindow/SettingsWindow.qml"), true);
}

QString SettingsWindow::title()
{
    // The name is filled in once, on the first call: "App" gives "App - %2". tr() runs on each
    // call, so the title follows the language.
    static const QString format = QStringLiteral("%1 - %2").arg(QCoreApplication::applicationName());
    return format.arg(tr("Options"));
}

bool SettingsWindow::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(title());
    return Window::event(event);
}

QSize SettingsWindow::minimumWindowSize()
{
    return QSize(328, 440);
}

} // namespace QML
