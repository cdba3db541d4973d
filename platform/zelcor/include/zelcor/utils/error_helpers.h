#pragma once
// Texts of the operating system's error codes, for the log.

#include <QString>

namespace Zelcor {
namespace Utils {

class ErrorHelpers
{
public:
    // The text of a system error code; "System error <n>" for a code without one.
    static QString SystemErrorToString(unsigned long code);
};

} // namespace Utils
} // namespace Zelcor
