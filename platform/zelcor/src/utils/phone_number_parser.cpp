/*
 * Cleans up, checks and unwraps phone numbers. Validation works on the normalized form, so
 * separators never count towards the length.
 */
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
    // The prefix is looked for once the separators are gone, so "00 49-30" first becomes "004930"
    // and then "+4930".
    if (result.startsWith(QLatin1String("00")))
        result.replace(0, 2, QLatin1Char('+'));
    return result;
}

bool PhoneNumberParser::isValidPhoneNumber(const QString& number)
{
    QString digits = normalizePhoneNumber(number);
    if (digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    // The leading plus is already removed, so "+123" has three characters and passes, while "+12"
    // does not.
    if (digits.size() < 3 || digits.size() > 20)
        return false;
    for (const QChar c : digits) {
        if (!c.isDigit() && c != QLatin1Char('*') && c != QLatin1Char('#'))
            return false;
    }
    return true;
}

QString PhoneNumberParser::getCallableAddress(const QString& address)
{
    const QString trimmed = address.trimmed();
    // Schemes match in upper or lower case, and one at most is removed: "TEL: 123" gives "123".
    for (const QLatin1String scheme : { QLatin1String("tel:"), QLatin1String("callto:") }) {
        if (trimmed.startsWith(scheme, Qt::CaseInsensitive))
            return trimmed.mid(scheme.size()).trimmed();
    }
    return trimmed;
}

} // namespace Utils
} // namespace Zelcor
