/*
 * Shows the media statistics of one call. The constructor wraps the call in a statistics object,
 * loadAndShow() hands that to the QML document before loading it, and a shortcut switches its
 * rendering. showFor() runs these steps and ties the window's life to the call and an owner.
 */
#include "libqml/components/call_debug_window.h"

#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"

namespace QML {

CallDebugWindow* CallDebugWindow::create(const CallPtr& call)
{
    return new CallDebugWindow(call);
}

CallDebugWindow* CallDebugWindow::showFor(const CallPtr& call, QObject* owner)
{
    CallDebugWindow* window = create(call);
    CHECKED_CONNECT(call.get(), &Zelcor::MediaEngine::CallBasePtr::closed, window, &QWindow::close);
    // The window has no parent, so the owner's end has to close it through this connection.
    CHECKED_CONNECT(owner, &QObject::destroyed, window, &QWindow::close);
    if (!window->loadAndShow())
        LOG_ERROR << "Call debug window did not load";
    return window;
}

CallDebugWindow::CallDebugWindow(const CallPtr& call)
    : m_Call(call)
{
    if (m_Call)
        m_DebugInfo = new Zelcor::MediaEngine::WebRTC::CallDebugInfo(m_Call, this);
    else
        LOG_WARNING << "Call debug window without a call";
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sCallDebugRenderSwitch),
        new Utils::Functor([this]() { switchRendering(); }, this));
}

bool CallDebugWindow::loadAndShow()
{
    setContextProperty(QStringLiteral("debugInfo"), m_DebugInfo.data());
    if (!loadQML(QStringLiteral("qrc:/windows/CallDebug/CallDebugInfoWebRTC.qml"), true))
        return false;
    show();
    return true;
}

void CallDebugWindow::switchRendering()
{
    // The shortcut is registered even without a call, so the object can be null here.
    if (m_DebugInfo)
        m_DebugInfo->switchRendering();
    else
        LOG_INFO << "No media statistics to switch the rendering of";
}

} // namespace QML
