#include "libqml/window/qml_window.h"

#include "Utils/app_logging.h"
#include "Utils/shared_qml_engine.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace QML {

Window::Window(bool alwaysOnTop, bool registerShortcuts, QWindow* parent)
    : QQuickView(Utils::SharedQmlEngineHelper::getSharedQmlEngine(), parent)
    , m_AlwaysOnTop(alwaysOnTop)
    , m_RegisterShortcuts(registerShortcuts)
{
    if (!Utils::SharedQmlEngineHelper::getSharedQmlEngine())
        LOG_ERROR << "No shared QML engine; the window uses an engine of its own";
    rootContext()->setContextObject(this);
    rootContext()->setContextProperty(QStringLiteral("rootWindow"), this);
    setAlwaysOnTop(alwaysOnTop);
}

Window::~Window() = default;

bool Window::loadQML(const QUrl& url, bool resizeToRoot)
{
    setResizeMode(resizeToRoot ? QQuickView::SizeViewToRootObject : QQuickView::SizeRootObjectToView);
    setSource(url);
    if (status() != QQuickView::Ready) {
        for (const QQmlError& error : errors())
            LOG_ERROR << "Cannot load " << url << ": " << error.toString();
        return false;
    }
    return true;
}

void Window::setAlwaysOnTop(bool alwaysOnTop)
{
    m_AlwaysOnTop = alwaysOnTop;
    setFlag(Qt::WindowStaysOnTopHint, alwaysOnTop);
}

void Window::showAndActivate()
{
    doShowAndActivate(false);
}

void Window::doShowAndActivate(bool)
{
    if (windowState() & Qt::WindowMinimized)
        showNormal();
    else
        show();
    raise();
    requestActivate();
}

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        emit languageChanged();
        break;
    case QEvent::Close:
        if (!canClose()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

} // namespace QML
