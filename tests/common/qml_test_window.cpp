/*
 * Prepares what QML windows need in a headless test and offers a window whose limits a test can
 * set. The scope fills gaps: an engine helper or style that exists already is used as it is, and
 * the destructor removes just what this scope made. Windows load through the base class, which
 * asks the overridden size methods for its limits.
 */
#include "qml_test_window.h"

#include "Providers/branded_image_provider.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/qml_types.h"
#include "libqml/utils/style.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>

namespace TestSupport {

SharedQmlEngineScope::SharedQmlEngineScope()
{
    if (!Utils::SharedQmlEngineHelper::getSharedQmlEngine())
        m_Helper = new Utils::SharedQmlEngineHelper(QCoreApplication::instance());
    if (!QML::Style::instance())
        m_Style = new QML::Style(QCoreApplication::instance());
    registerQmlTypes();
    // The recoloured pictures, as the application adds them; the engine owns the provider.
    QQmlEngine* shared = engine();
    if (!shared->imageProvider(Providers::BrandedImageProvider::providerId()))
        shared->addImageProvider(
            Providers::BrandedImageProvider::providerId(), Providers::BrandedImageProvider::instance());
}

SharedQmlEngineScope::~SharedQmlEngineScope()
{
    // Deferred deletions of windows go first; the engine outlives every document.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Null when the style existed before this scope or has gone with its parent; deleting null
    // does nothing.
    delete m_Style.data();
    if (m_Helper) {
        delete Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        delete m_Helper.data();
    }
}

QQmlEngine* SharedQmlEngineScope::engine() const
{
    return Utils::SharedQmlEngineHelper::getSharedQmlEngine();
}

QmlTestWindow::QmlTestWindow(bool alwaysOnTop, bool registerShortcuts, QWindow* parent)
    : QML::Window(alwaysOnTop, registerShortcuts, parent)
{ }

bool QmlTestWindow::loadDocument(const QString& pathOrUrl, bool resizeToRoot)
{
    const QString url = QFileInfo(pathOrUrl).isAbsolute() ? QUrl::fromLocalFile(pathOrUrl).toString() : pathOrUrl;
    return loadQML(url, resizeToRoot);
}

QSize QmlTestWindow::minimumWindowSize()
{
    // A default QSize is -1 by -1, so invalid, and the base class limit holds until a test sets
    // one. QSize(0, 0) is valid and does replace it.
    return m_MinimumSize.isValid() ? m_MinimumSize : QML::Window::minimumWindowSize();
}

QSize QmlTestWindow::maximumWindowSize()
{
    return m_MaximumSize.isValid() ? m_MaximumSize : QML::Window::maximumWindowSize();
}

} // namespace TestSupport
