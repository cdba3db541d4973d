#include "zelcor/utils/received_file_name.h"

namespace Zelcor {
namespace Utils {

QString receivedFileName(const QString& offered)
{
    QString name;
    name.reserve(offered.size());
    for (const QChar c : offered) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            break;
        default:
            name.append(c);
        }
    }
    // Dots and spaces in any mix: ". .profile" must not become ".profile" once trimmed.
    int start = 0;
    while (start < name.size() && (name.at(start) == QLatin1Char('.') || name.at(start).isSpace()))
        ++start;
    return name.mid(start).trimmed();
}

} // namespace Utils
} // namespace Zelcor
