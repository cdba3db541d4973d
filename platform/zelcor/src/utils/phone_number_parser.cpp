#include "zelcor/utils/phone_number_parser.h"

namespace Zelcor {
namespace Utils {

QString PhoneNumberParser::normalizePhoneNumber(const QString& number)
{
    QString result;
    result.reserve(number.size());
    for (const QChar c : number) {
        if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('/')
            || c == QLatin1Char('(') || c == QLatin1Char(')'))
            continue;
        result.append(c);
    }
    if (result.startsWith(QLatin1String("00")))
        result.replace(0, 2, QLatin1Char('+'));
    return result;
}

} // namespace Utils
} // namespace Zelcor
