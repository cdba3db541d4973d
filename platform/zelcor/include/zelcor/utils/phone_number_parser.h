#pragma once

#include <QString>

namespace Zelcor {
namespace Utils {

class PhoneNumberParser
{
public:
    // The number without blanks and the separators "-", ".", "/", "(" and ")"; a leading "00"
    // becomes "+". Other characters stay.
    static QString normalizePhoneNumber(const QString& number);
    // A number one can dial: after normalising, an optional leading "+" and 3 to 20 digits, "*"
    // or "#".
    static bool isValidPhoneNumber(const QString& number);
};

} // namespace Utils
} // namespace Zelcor
