/*
 * Passes on to the general handler only what the QML bridge refuses.
 */
#include "libqml/items/qml_aware_message_handler.h"

#include "Utils/qt_message_handlers.h"
#include "libqml/items/qml_logger.h"

#include <cstdlib>

namespace QML {

void qmlAwareMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (Logger::logEncodedMessage(message, context)) {
        // The bridge only writes the record, so a fatal message has to end the process here.
        if (type == QtFatalMsg)
            std::abort();
        return;
    }
    Utils::qtLoggerMessageHandler(type, context, message);
}

} // namespace QML
