#pragma once
// Qt's own messages (Qt itself, QML documents and their scripts) routed into the log.

#include <QtGlobal>

namespace Utils {

// Writes every message as a log record of the logger "QtLogger"; a fatal message ends the process.
void qtLoggerMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
// Offers the message to the QML logging bridge first, which writes QML's encoded messages under
// "QmlLogger"; any other message goes to qtLoggerMessageHandler.
void qmlAwareMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
// Drops every message but a fatal one, which ends the process.
void fatalOnlyMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

} // namespace Utils
