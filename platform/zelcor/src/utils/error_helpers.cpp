/*
 * Turns a system error code into a fixed English sentence for the codes listed, and into a text
 * with the number for the rest.
 */
#include "zelcor/utils/error_helpers.h"

#include "winapi/last_error.h"

namespace Zelcor {
namespace Utils {

// The texts are built in and nothing is asked of the system, so the result depends on the code
// alone and is not empty even for success.
QString ErrorHelpers::SystemErrorToString(unsigned long code)
{
    switch (code) {
    case WinApi::ERROR_SUCCESS:
        return QStringLiteral("The operation completed successfully.");
    case WinApi::ERROR_ACCESS_DENIED:
        return QStringLiteral("Access is denied.");
    case WinApi::ERROR_INVALID_HANDLE:
        return QStringLiteral("The handle is invalid.");
    case WinApi::ERROR_INVALID_PARAMETER:
        return QStringLiteral("The parameter is incorrect.");
    case WinApi::ERROR_INSUFFICIENT_BUFFER:
        return QStringLiteral("The data area passed to a system call is too small.");
    case WinApi::ERROR_INVALID_NAME:
        return QStringLiteral("The filename, directory name, or volume label syntax is incorrect.");
    case WinApi::ERROR_ALREADY_EXISTS:
        return QStringLiteral("Cannot create a file when that file already exists.");
    case WinApi::ERROR_NOT_OWNER:
        return QStringLiteral("Attempt to release mutex not owned by caller.");
    case WinApi::ERROR_INVALID_FLAGS:
        return QStringLiteral("Invalid flags.");
    case WinApi::ERROR_INVALID_WINDOW_HANDLE:
        return QStringLiteral("Invalid window handle.");
    // Keeps an unlisted code traceable: 9999 gives "System error 9999".
    default:
        return QStringLiteral("System error %1").arg(code);
    }
}

} // namespace Utils
} // namespace Zelcor
