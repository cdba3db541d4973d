#pragma once
// The message handler of a process that runs QML documents: QML's encoded messages go through the
// QML logging bridge, every other one to Utils::qtLoggerMessageHandler.

#include <QtGlobal>

namespace QML {

// Offers the message to the QML logging bridge first, which writes QML's encoded messages under
// "QmlLogger"; any other message goes to Utils::qtLoggerMessageHandler. A fatal message ends the
// process.
void qmlAwareMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

} // namespace QML
