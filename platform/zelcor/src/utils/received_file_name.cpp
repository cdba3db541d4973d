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
    name = name.trimmed();
    int dots = 0;
    while (dots < name.size() && name.at(dots) == QLatin1Char('.'))
        ++dots;
    return name.mid(dots).trimmed();
}

} // namespace Utils
} // namespace Zelcor
