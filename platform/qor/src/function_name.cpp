#include "qor/core/logging/apache_logger.h"

#include <QList>

namespace Qor {
namespace Core {
namespace Logging {

QByteArray functionName(const char* prettyFunction)
{
    QByteArray name(prettyFunction);
    // clang writes unnamed scopes in parentheses, which would read as the parameter list.
    name.replace("(anonymous namespace)", "{anonymous}");
    name.replace("(anonymous class)", "{lambda}");
    // Drop the parameter list (operator() keeps its own parentheses).
    int open = name.indexOf("operator()");
    open = name.indexOf('(', open >= 0 ? open + 10 : 0);
    if (open >= 0)
        name.truncate(open);
    // Drop the return type: the name starts after the last blank outside template brackets.
    int depth = 0;
    int start = 0;
    for (int i = 0; i < name.size(); ++i) {
        const char c = name.at(i);
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == ' ' && depth == 0)
            start = i + 1;
    }
    name = name.mid(start);
    // Keep class and method only.
    const QList<QByteArray> parts = name.split(':');
    QList<QByteArray> scopes;
    for (const QByteArray& part : parts)
        if (!part.isEmpty())
            scopes.append(part);
    if (scopes.size() > 2)
        scopes = scopes.mid(scopes.size() - 2);
    return scopes.join("::");
}

} // namespace Logging
} // namespace Core
} // namespace Qor
