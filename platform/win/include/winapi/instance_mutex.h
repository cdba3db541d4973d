#pragma once
// The named instance mutex of the Windows API, done with a lock file in the user's runtime folder.

#include <QString>

namespace WinApi {

using HANDLE = void*;
using DWORD = unsigned long;

// Creates (or opens) the named mutex; with initialOwner the caller owns it when no one else does.
// Returns null on failure; GetLastError() then tells why. When another process owns it the handle
// is returned and GetLastError() is ERROR_ALREADY_EXISTS.
HANDLE CreateMutexA(void* securityAttributes, bool initialOwner, const char* name);
bool ReleaseMutex(HANDLE mutex);
bool CloseHandle(HANDLE handle);
DWORD GetLastError();

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;

} // namespace WinApi
