#pragma once
// The object "testSupport" of the module tests: switches the network and the QML trace level,
// hands over the QML warnings and the QML logger's trace lines recorded since the last call, and
// makes the engine the program's: import path, native types, style, branded pictures and a
// stand-in rootWindow.

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class FakeRootWindow;
class QQmlEngine;

namespace TestSupport {
class QmlWarningGuard;
}

class QmlUtilsTestSupport : public QObject
{
    Q_OBJECT
public:
    explicit QmlUtilsTestSupport(QObject* parent = nullptr);
    ~QmlUtilsTestSupport() override;

    // Import path, registration, style and context properties on a test engine.
    void prepareEngine(QQmlEngine* engine);

    // Records QML warnings and trace lines from now on. The test library installs its own
    // message handler when it starts logging, which passes nothing on: call this after that, from
    // initTestCase.
    Q_INVOKABLE void startCapturing();
    Q_INVOKABLE void setNetworkAvailable(bool available);
    // Sets the "QmlLogger" threshold to everything (true) or to information and above.
    Q_INVOKABLE void setQmlTraceEnabled(bool enabled);
    Q_INVOKABLE QStringList takeQmlWarnings();
    // The decoded texts of the trace-level messages QML wrote through the QML logger.
    Q_INVOKABLE QStringList takeTraceMessages();

private:
    static void captureTrace(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    FakeRootWindow* m_RootWindow = nullptr;
    QTemporaryDir m_LogFolder;
    QStringList m_EngineWarnings;
};
