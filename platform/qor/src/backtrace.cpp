/*
 * Captures the calling thread's stack, makes the C++ names in it readable, and both logs the text
 * and returns it.
 */
#include "qor/core/backtrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>

namespace Qor {

namespace {

// "module(mangled+0x1f) [0x...]" -> "module(demangled+0x1f) [0x...]" where the name is known.
QString demangledFrame(const char* frame)
{
    QByteArray text(frame);
    const int open = text.indexOf('(');
    const int plus = text.indexOf('+', open);
    // A frame without a symbol name, such as "module(+0x1f)", has the plus right after the
    // parenthesis and is returned as it stands, as is one with no plus.
    if (open < 0 || plus <= open + 1)
        return QString::fromLocal8Bit(text);
    const QByteArray mangled = text.mid(open + 1, plus - open - 1);
    int status = -1;
    char* name = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
    if (status == 0 && name)
        text.replace(open + 1, mangled.size(), name);
    // __cxa_demangle allocates the name with malloc, hence free; after a failure it is null, which
    // free accepts.
    std::free(name);
    return QString::fromLocal8Bit(text);
}

} // namespace

QString do_backtrace(const char* loggerName, Core::Logging::Level level)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    // One malloc block holds the array and its strings, so a single free releases both. Null when
    // memory runs out; the frames then read "?".
    char** symbols = backtrace_symbols(frames, count);
    QString text = QStringLiteral("Backtrace:");
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i)
        text += QStringLiteral("\n  #%1 %2").arg(i - 1).arg(symbols ? demangledFrame(symbols[i]) : QStringLiteral("?"));
    std::free(symbols);
    Core::Logging::ApacheLogger(__FILE__, __LINE__, "Qor::do_backtrace", level, loggerName).stream() << text;
    return text;
}

} // namespace Qor
