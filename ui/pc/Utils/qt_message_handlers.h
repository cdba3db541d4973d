#pragma once
// Qt's own messages (Qt itself, QML documents and their scripts) routed into the log. The handler
// that also decodes QML's encoded messages is libqml's (QML::qmlAwareMessageHandler).

#include <QtGlobal>

namespace Utils {

// Writes every message as a log record of the logger "QtLogger"; a fatal message ends the process.
void qtLoggerMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
// Drops every message but a fatal one, which ends the process.
void fatalOnlyMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

} // namespace Utils
