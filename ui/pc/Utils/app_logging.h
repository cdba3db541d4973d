#pragma once
// The program's logging statement, checked connect and failed-precondition macros.
// Every file of the program logs and connects through these; nothing re-writes them.

#include "qor/core/logging/apache_logger.h"

#include <QByteArray>
#include <QObject>

#include <type_traits>

namespace Utils {
namespace Logging {

using Qor::Core::Logging::functionName;

// A null receiver is logged as `receiverText` (the receiver's expression) followed by
// " failed. \"Signal receiver must not be NULL because it causes a crash.\"".
void logConnectFailure(const char* file, int line, const char* function, const char* callText, bool nullReceiver,
    const char* receiverText = nullptr);
void logUniqueConnectFailure(const char* file, int line, const char* function);

// The success flag of the unique connect at file:line, one for the whole process. A connect
// site that sits in a header or a template keeps one flag for all its copies.
bool& uniqueConnectSiteSucceeded(const char* file, int line);

// A unique connection: Qt refuses a duplicate, which is no fault. A refusal is logged only while
// no connection at that place (`siteSucceeded`) has been made before. Qt keeps only connections
// to member functions unique.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection uniqueConnect(const char* file, int line, const char* function, bool& siteSucceeded,
    Sender sender, Signal signal, Receiver receiver, Slot slot, Qt::ConnectionType type = Qt::AutoConnection)
{
    QMetaObject::Connection connection = sender && receiver
        ? QObject::connect(sender, signal, receiver, slot, Qt::ConnectionType(type | Qt::UniqueConnection))
        : QMetaObject::Connection();
    if (connection)
        siteSucceeded = true;
    else if (!siteSucceeded)
        logUniqueConnectFailure(file, line, function);
    return connection;
}

// A connect whose type holds Qt::UniqueConnection is a unique connect of its site: a refused
// duplicate is silent (see uniqueConnect), so it never reads as "connect failed".
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection checkedConnect(const char* file, int line, const char* function, const char* callText,
    const char* receiverText, Sender sender, Signal signal, Receiver receiver, Slot slot,
    Qt::ConnectionType type = Qt::AutoConnection)
{
    if (!receiver) {
        logConnectFailure(file, line, function, callText, true, receiverText);
        return {};
    }
    if (type & Qt::UniqueConnection)
        return uniqueConnect(
            file, line, function, uniqueConnectSiteSucceeded(file, line), sender, signal, receiver, slot, type);
    QMetaObject::Connection connection = QObject::connect(sender, signal, receiver, slot, type);
    if (!connection)
        logConnectFailure(file, line, function, callText, false);
    return connection;
}

} // namespace Logging
} // namespace Utils

#define LOG_OTHER QOR_LOG(Qor::Core::Logging::LevelOther, "AppLogger")
#define LOG_DEBUG QOR_LOG(Qor::Core::Logging::LevelDebug, "AppLogger")
#define LOG_INFO QOR_LOG(Qor::Core::Logging::LevelInfo, "AppLogger")
#define LOG_WARNING QOR_LOG(Qor::Core::Logging::LevelWarning, "AppLogger")
#define LOG_ERROR QOR_LOG(Qor::Core::Logging::LevelError, "AppLogger")
#define LOG_FATAL QOR_LOG(Qor::Core::Logging::LevelFatal, "AppLogger")

// CHECKED_CONNECT(sender, signal, receiver, slot[, connection type])
// A null receiver is logged and the connection skipped; a failed connect is logged with its text.
// With Qt::UniqueConnection in the type it is the unique connect of its site (see uniqueConnect).
#define CHECKED_CONNECT(sender, signal, receiver, slot, ...)                                                           \
    Utils::Logging::checkedConnect(__FILE__, __LINE__, __PRETTY_FUNCTION__,                                            \
        "QObject::connect( (" #sender "), (" #signal "), (" #receiver "), (" #slot ") )", "(" #receiver ")", sender,   \
        signal, receiver, slot, ##__VA_ARGS__)

// UNIQUE_CONNECT(sender, signal, receiver, slot[, connection type]): a unique connection to a
// member function, checked as above (a statement).
#define UNIQUE_CONNECT(sender, signal, receiver, slot, ...)                                                            \
    do {                                                                                                               \
        static_assert(std::is_member_function_pointer<decltype(slot)>::value,                                          \
            "a unique connection needs a member function slot");                                                       \
        static bool siteSucceeded = false;                                                                             \
        Utils::Logging::uniqueConnect(                                                                                 \
            __FILE__, __LINE__, __PRETTY_FUNCTION__, siteSucceeded, sender, signal, receiver, slot, ##__VA_ARGS__);    \
    } while (false)

// Failed preconditions never abort: they log the condition and leave the function or loop step.
// Each is one statement, safe as the body of an if with an else: the return forms are wrapped in
// do { } while (false); the loop forms end in "else ((void)0)" since their continue and break
// must reach the caller's loop.

// ASSERT_RETURN_LOGGING(condition, record[, value]): the one place that writes a failed
// precondition's record and leaves the function. When condition is false, logs `record` (what
// follows LOG_ERROR <<, e.g. "m_Session failed. break with failed assertion") and returns
// value, or nothing from a void function. ASSERT_RETURN and ASSERT_RETURN_VALUE are its usual
// records; a site whose record names the condition otherwise writes it here.
#define ASSERT_RETURN_LOGGING(condition, record, ...)                                                                  \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            LOG_ERROR << record;                                                                                       \
            return __VA_ARGS__;                                                                                        \
        }                                                                                                              \
    } while (false)

#define ASSERT_RETURN(condition) ASSERT_RETURN_LOGGING(condition, #condition " failed. Returning from failed assertion")

#define ASSERT_RETURN_VALUE(condition, value)                                                                          \
    ASSERT_RETURN_LOGGING(condition, #condition " failed. Returning from failed assertion with return value", (value))

#define ASSERT_CONTINUE(condition)                                                                                     \
    if (!(condition)) {                                                                                                \
        LOG_ERROR << #condition " failed. continue with failed assertion";                                             \
        continue;                                                                                                      \
    } else                                                                                                             \
        ((void)0)

#define ASSERT_BREAK(condition)                                                                                        \
    if (!(condition)) {                                                                                                \
        LOG_ERROR << #condition " failed. break with failed assertion";                                                \
        break;                                                                                                         \
    } else                                                                                                             \
        ((void)0)
