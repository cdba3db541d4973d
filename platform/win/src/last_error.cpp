/*
 * Keeps one last-error code per thread, ERROR_SUCCESS until one is set.
 */
#include "winapi/last_error.h"

namespace WinApi {
namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD code)
{
    lastError = code;
}

} // namespace WinApi
