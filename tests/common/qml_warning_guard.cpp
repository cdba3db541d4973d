/*
 * Collects QML warnings by taking the place of Qt's process-wide message handler. That handler is
 * a static function without an object, so it finds the guard to write to through the `current`
 * pointer. A mutex covers the list, because messages may come from other threads than the one that
 * reads it.
 */
#include "qml_warning_guard.h"

#include "libqml/utils/qml_contract_log.h"

#include <QMutexLocker>

namespace TestSupport {
namespace {

QmlWarningGuard* current = nullptr;

} // namespace

QmlWarningGuard::QmlWarningGuard()
    : m_Previous(nullptr)
    , m_Outer(current)
{
    // Set before the handler goes in, since a message may arrive from that moment on and the
    // handler looks for its guard here.
    current = this;
    m_Previous = qInstallMessageHandler(&QmlWarningGuard::handler);
}

QmlWarningGuard::~QmlWarningGuard()
{
    qInstallMessageHandler(m_Previous);
    current = m_Outer;
}

QStringList QmlWarningGuard::warnings() const
{
    QMutexLocker locker(&m_Mutex);
    return m_Warnings;
}

QString QmlWarningGuard::report() const
{
    // One copy taken under the lock, so the count and the lines agree even if a warning arrives
    // meanwhile.
    const QStringList recorded = warnings();
    return QStringLiteral("%1 QML warning(s):\n%2").arg(recorded.size()).arg(recorded.join(QLatin1Char('\n')));
}

void QmlWarningGuard::clear()
{
    QMutexLocker locker(&m_Mutex);
    m_Warnings.clear();
}

bool QmlWarningGuard::isQmlMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Thus console.log() in a document does not count, while console.warn() does.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    const QLatin1String category(context.category ? context.category : "");
    if (category == QLatin1String("qml") || category == QLatin1String("js"))
        return true;
    if (category == QLatin1String(QML::qmlContract().categoryName()))
        return true;
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    if (file.endsWith(QLatin1String(".qml")) || file.endsWith(QLatin1String(".js")))
        return true;
    // Last resort for warnings logged from C++ under another category: the text may quote a place
    // in a document, such as "Main.qml:12".
    return message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String(".js:"))
        || message.startsWith(QLatin1String("QQml")) || message.startsWith(QLatin1String("QQuick"));
}

void QmlWarningGuard::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QmlWarningGuard* guard = current;
    if (guard && isQmlMessage(type, context, message)) {
        QMutexLocker locker(&guard->m_Mutex);
        guard->m_Warnings.append(message);
    }
    if (guard && guard->m_Previous)
        guard->m_Previous(type, context, message);
    else
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace TestSupport
