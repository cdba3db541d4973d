/*
 * Puts QML engines into the state the documents expect and records what QML reports while tests
 * run. prepareEngine collects each engine's warnings in the object, while startCapturing puts
 * captureTrace and then a warning guard into Qt's process-wide message handling. The take
 * functions hand over what has gathered and empty it, so each test sees only its own output. The
 * trace state lives at file scope because a message handler is a plain function without an object.
 */
#include "qmlutils_test_support.h"

#include "Providers/branded_image_provider.h"
#include "fake_root_window.h"
#include "libqml/items/qml_logger.h"
#include "libqml/qml_types.h"
#include "libqml/utils/style.h"
#include "qml_warning_guard.h"
#include "qor/core/logging/apache_logger.h"
#include "zelcor/utils/network_interface_monitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// Guards traceMessages, since Qt calls a message handler on whichever thread logs.
QMutex traceMutex;
QStringList traceMessages;
QtMessageHandler previousHandler = nullptr;

} // namespace

QmlUtilsTestSupport::QmlUtilsTestSupport(QObject* parent)
    : QObject(parent)
    , m_RootWindow(new FakeRootWindow(this))
{
    setObjectName(QStringLiteral("testSupport"));
    setQmlTraceEnabled(false);
}

void QmlUtilsTestSupport::startCapturing()
{
    // A second installation would overwrite previousHandler, losing the handler the destructor has
    // to put back.
    if (m_Guard)
        return;
    previousHandler = qInstallMessageHandler(&QmlUtilsTestSupport::captureTrace);
    // Installed after the trace capture, so that it sees every message first.
    m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
}

QmlUtilsTestSupport::~QmlUtilsTestSupport()
{
    // Handlers come off in reverse order of installation; without startCapturing there is nothing
    // to restore.
    if (m_Guard) {
        m_Guard.reset();
        qInstallMessageHandler(previousHandler);
    }
    // Done while m_LogFolder still exists: the member removes its directory after this body.
    Qor::Core::Logging::ApacheLogger::setDataFolder(QString());
}

void QmlUtilsTestSupport::prepareEngine(QQmlEngine* engine)
{
    // The engine's own warnings reach the message log only later in a Quick Test run: take them
    // as they happen.
    engine->setOutputWarningsToStandardError(false);
    // Engines prepared one after another all feed the same list, even before startCapturing.
    connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            m_EngineWarnings << warning.toString();
    });
    engine->addImportPath(QStringLiteral("qrc:/modules"));
    registerQmlTypes();
    // Later engines share the first one's Style.
    if (!QML::Style::instance())
        new QML::Style(QCoreApplication::instance());
    engine->addImageProvider(QStringLiteral("branded_imgs"), Providers::BrandedImageProvider::instance());
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("newKeloStyle"), QML::Style::instance());
    context->setContextProperty(QStringLiteral("brandedImgs"), Providers::BrandedImageProvider::instance());
    context->setContextProperty(QStringLiteral("rootWindow"), m_RootWindow);
    context->setContextProperty(QStringLiteral("testSupport"), this);
}

void QmlUtilsTestSupport::setNetworkAvailable(bool available)
{
    Zelcor::Utils::NetworkInterfaceMonitor::instance()->setNetworkAvailable(available);
}

void QmlUtilsTestSupport::setQmlTraceEnabled(bool enabled)
{
    using Qor::Core::Logging::ApacheLogger;
    QFile file(QDir(m_LogFolder.path()).filePath(ApacheLogger::configurationFileName()));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(enabled ? "[levels]\ndefault = ALL\n" : "[levels]\ndefault = INFO\nQmlLogger = INFO\n");
    // Closing flushes the text to disk before ReStart.
    file.close();
    ApacheLogger::setDataFolder(m_LogFolder.path());
    ApacheLogger::ReStart();
}

QStringList QmlUtilsTestSupport::takeQmlWarnings()
{
    // Returning a message instead of an empty list makes a check for no warnings fail when nothing
    // was being recorded.
    if (!m_Guard)
        return { QStringLiteral("testSupport.startCapturing() was not called") };
    QStringList warnings = m_EngineWarnings + m_Guard->warnings();
    m_EngineWarnings.clear();
    m_Guard->clear();
    return warnings;
}

QStringList QmlUtilsTestSupport::takeTraceMessages()
{
    QMutexLocker locker(&traceMutex);
    QStringList taken;
    // With two lines recorded, this call returns both and the next returns none.
    taken.swap(traceMessages);
    return taken;
}

void QmlUtilsTestSupport::captureTrace(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (QML::Logger::canDecode(message)) {
        const QML::Logger::Context decoded = QML::Logger::decode(message);
        if (decoded.getLevel() == QML::Logger::ETrace) {
            QMutexLocker locker(&traceMutex);
            traceMessages << decoded.message();
        }
    }
    // Every message is passed on, stored or not, and only after traceMutex is released, as that
    // mutex is not recursive.
    if (previousHandler)
        previousHandler(type, context, message);
}
