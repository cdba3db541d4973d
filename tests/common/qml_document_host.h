#pragma once
// The window that shows a document of the program's resources, made and prepared as the program
// makes it, so that the document loads with the context objects it has in the program:
//
//     TestSupport::SharedQmlEngineScope engine;
//     TestSupport::QmlDocumentHost host(QStringLiteral("qrc:/windows/About/Info.qml"));
//     QQmlComponent component(engine.engine(), QUrl(url));
//     std::unique_ptr<QObject> object(component.create(host.context()));
//     host.window()->loadQML(url, true);
//
// The windows of a signed-in session are made without a session. The module documents live in
// the documents of many windows; their host is a test window that publishes the context
// properties they read: the main window's menu bar store as menuBarHandler, and no
// communications area (commsSessionUiData is null). Popups are made without a session.

#include <QPointer>
#include <QString>

#include <memory>

class QQmlContext;

namespace QML {
class Window;
}
namespace Zelcor {
class Client;
}

namespace TestSupport {

class QmlDocumentHost
{
public:
    // url: a document under "qrc:/windows" or "qrc:/modules". No window is made for a document
    // of a window this class does not know: isValid() tells.
    explicit QmlDocumentHost(const QString& url);
    ~QmlDocumentHost();
    QmlDocumentHost(const QmlDocumentHost&) = delete;
    QmlDocumentHost& operator=(const QmlDocumentHost&) = delete;

    bool isValid() const { return !m_Window.isNull(); }
    QML::Window* window() const { return m_Window.data(); }
    // The context in which the window makes its documents.
    QQmlContext* context() const;

private:
    void makeWindow(const QString& url);
    void makeModuleHost();

    std::unique_ptr<Zelcor::Client> m_Client;
    QPointer<QML::Window> m_Window;
    std::unique_ptr<QQmlContext> m_ModuleContext;
    // Deletes the window the way its class allows.
    void (*m_Delete)(QML::Window*) = nullptr;
};

} // namespace TestSupport
