#pragma once
// Records every QML warning or error (the engine's own reports, console messages of QML code and
// the program's reports of a broken QML contract, such as an unknown colour id) while it lives; other messages pass on
// to the handler that was installed before.
//
//     TestSupport::QmlWarningGuard guard;
//     ... load or drive QML ...
//     QVERIFY2(guard.isClean(), qPrintable(guard.report()));

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace TestSupport {

class QmlWarningGuard
{
public:
    QmlWarningGuard();
    ~QmlWarningGuard();
    QmlWarningGuard(const QmlWarningGuard&) = delete;
    QmlWarningGuard& operator=(const QmlWarningGuard&) = delete;

    QStringList warnings() const;
    bool isClean() const { return warnings().isEmpty(); }
    // The recorded warnings, one a line, for a failure message.
    QString report() const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static bool isQmlMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_Previous;
    QmlWarningGuard* m_Outer;
    mutable QMutex m_Mutex;
    QStringList m_Warnings;
};

} // namespace TestSupport

// Fails the test with the recorded warnings when there are any.
#define QVERIFY_NO_QML_WARNINGS(guard) QVERIFY2((guard).isClean(), qPrintable((guard).report()))
