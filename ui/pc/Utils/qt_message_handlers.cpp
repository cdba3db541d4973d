/*
 * Holds two alternative Qt message handlers: one turns a message into a log record, the other
 * discards it, and both abort the process when the message is fatal.
 */
#include "Utils/qt_message_handlers.h"

#include "Utils/app_logging.h"
#include "qor/core/logging/apache_logger.h"

#include <cstdlib>

namespace Utils {
namespace {

Qor::Core::Logging::Level levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return Qor::Core::Logging::LevelDebug;
    case QtInfoMsg:
        return Qor::Core::Logging::LevelInfo;
    case QtWarningMsg:
        return Qor::Core::Logging::LevelWarning;
    case QtCriticalMsg:
        return Qor::Core::Logging::LevelError;
    case QtFatalMsg:
        return Qor::Core::Logging::LevelFatal;
    }
    return Qor::Core::Logging::LevelOther;
}

} // namespace

void qtLoggerMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        // Qt may leave the context's file and function null, so both fall back to empty text. The
        // enclosing block ends the record's life before the abort below, because abort() runs no
        // destructors of local objects.
        const QByteArray function = context.function ? Utils::Logging::functionName(context.function) : QByteArray();
        Qor::Core::Logging::ApacheLogger record(
            context.file ? context.file : "", context.line, function.constData(), levelOf(type), "QtLogger");
        record.stream() << message;
    }
    if (type == QtFatalMsg)
        std::abort();
}

void fatalOnlyMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace Utils
