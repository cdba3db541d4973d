// MainWindow: its close rule, its window events and what ends the automatic minimising.

#include "libqml/components/main_window.h"

#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "zelcor/models/active_comms_model.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace QML {

bool MainWindow::canClose()
{
    // Only signing out or quitting ends the window; closing keeps the session at hand.
    if (WindowGeometry::isPinnedToTaskbar())
        showMinimized();
    else
        hide();
    return false;
}

// Resize events can arrive before the scene has a root object, so the scene is told only when one
// exists. The BLF holder is asked to keep clear last, after the base has handled the new size.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    m_Geometry->rememberNormalGeometry();
    if (rootObject())
        invokeSceneFunction("windowResized");
    Window::resizeEvent(event);
    if (m_BlfWindowHolder)
        m_BlfWindowHolder->keepClear();
}

// The cases only add side work. Each one breaks out to Window::event, so the base still handles
// the event and decides the result; returning early from a case would withhold it from the base.
bool MainWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        m_ContactSearch->retranslate();
        if (m_CallSettingsToolbarHelper)
            m_CallSettingsToolbarHelper->retranslate();
        break;
    case QEvent::Move:
        m_Geometry->rememberNormalGeometry();
        break;
    case QEvent::Wheel:
        hideContactMouseOver();
        break;
    // This event comes both when the window gains and when it loses activation; only the loss
    // hides the contact pop-up.
    case QEvent::ActivationChange:
        if (!isActive())
            hideContactMouseOver();
        break;
    case QEvent::WindowStateChange:
        if (windowState() == Qt::WindowMaximized) {
            LOG_DEBUG << "Window state changed \"Maximized\", no need to minimizing.";
            disableAutoMinimize();
        }
        break;
    default:
        break;
    }
    return Window::event(event);
}

bool MainWindow::setAlwaysOnTop(bool onTop)
{
    // The choice is stored only after the base has accepted it, so a refused change leaves the
    // stored setting as it was.
    if (!Window::setAlwaysOnTop(onTop))
        return false;
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
        .setValue(Zelcor::Setting::Keys::StayOnTop, onTop);
    return true;
}

void MainWindow::activeCallsCountChanged()
{
    FUNCTION_TRACE();
    // The count is read from the signal's sender, so this works only as a slot of an
    // ActiveCommsModel; a direct call or another sender changes nothing.
    if (const auto* activeComms = qobject_cast<const Zelcor::Models::ActiveCommsModel*>(sender()))
        m_AutoMinimize->activeCountChanged(activeComms->rowCount());
}

void MainWindow::windowAlwaysOnTopChanged(bool onTop)
{
    if (onTop)
        disableAutoMinimize();
}

void MainWindow::windowFullScreenChanged()
{
    if (isFullscreen())
        disableAutoMinimize();
}

void MainWindow::handleBackgroundActivation()
{
    LOG_OTHER << "";
    requestActivate();
}

void MainWindow::cbSessionClosed()
{
    FUNCTION_TRACE();
    // Deletion waits for the event loop, so the code that reported the closed session can return
    // before the window goes.
    deleteLater();
}

} // namespace QML
