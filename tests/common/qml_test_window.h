#pragma once
// A real QML::Window over a test document on the program's shared engine, for headless tests.
//
//     TestSupport::SharedQmlEngineScope engine;      // shared engine, style, registered types
//     TestSupport::QmlWarningGuard guard;            // records QML warnings
//     TestSupport::QmlTestWindow window;             // QML::Window with adjustable limits
//     QVERIFY(window.loadDocument(KELO_SOURCE_DIR "/tests/ui/libqml/window/documents/ZeroSize.qml"));
//     window.show();
//     QQuickItem* item = TestSupport::findItem(&window, "someObjectName");   // scene.h
//     QVERIFY_NO_QML_WARNINGS(guard);

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QSize>

class QQmlEngine;

namespace QML {
class Style;
}
namespace Utils {
class SharedQmlEngineHelper;
}

namespace TestSupport {

// Makes what the application constructor and initialisation make for QML windows: the shared
// engine (import path "qrc:/modules"), the style and the program's type registration. What it
// made it removes again, the engine last; create windows inside its lifetime.
class SharedQmlEngineScope
{
public:
    SharedQmlEngineScope();
    ~SharedQmlEngineScope();
    SharedQmlEngineScope(const SharedQmlEngineScope&) = delete;
    SharedQmlEngineScope& operator=(const SharedQmlEngineScope&) = delete;

    QQmlEngine* engine() const;

private:
    QPointer<Utils::SharedQmlEngineHelper> m_Helper;
    QPointer<QML::Style> m_Style;
};

class QmlTestWindow : public QML::Window
{
    Q_OBJECT
public:
    explicit QmlTestWindow(bool alwaysOnTop = false, bool registerShortcuts = true, QWindow* parent = nullptr);

    // A file path or a URL ("qrc:/windows/..."); false when the document cannot be loaded.
    bool loadDocument(const QString& pathOrUrl, bool resizeToRoot = true);

    void setMinimumWindowSize(const QSize& size) { m_MinimumSize = size; }
    void setMaximumWindowSize(const QSize& size) { m_MaximumSize = size; }
    void setCanClose(bool canClose) { m_CanClose = canClose; }

protected:
    bool canClose() override { return m_CanClose; }
    QSize minimumWindowSize() override;
    QSize maximumWindowSize() override;

private:
    QSize m_MinimumSize;
    QSize m_MaximumSize;
    bool m_CanClose = true;
};

} // namespace TestSupport
