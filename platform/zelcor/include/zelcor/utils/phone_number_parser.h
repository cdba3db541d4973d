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
    // The address as a call takes it: trimmed, without a "tel:" or "callto:" scheme (any case);
    // a "sip:" address stays whole.
    static QString getCallableAddress(const QString& address);
};

} // namespace Utils
} // namespace Zelcor
