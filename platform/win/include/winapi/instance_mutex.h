#pragma once
// The named instance mutex of the Windows API, done with a lock file in the user's runtime folder.
// The mutex "exists" while some process holds its lock: a second creator gets a handle that does
// not own it and ERROR_ALREADY_EXISTS. A lock left by a process that died is taken over.

#include "winapi/last_error.h"

namespace WinApi {

using HANDLE = void*;

// Creates (or opens) the named mutex; with initialOwner the caller owns it when no one else does.
// Returns null on failure (GetLastError() tells why: ERROR_INVALID_NAME, ERROR_ACCESS_DENIED).
// When another process owns it the handle is returned, not owned, and GetLastError() is
// ERROR_ALREADY_EXISTS; otherwise GetLastError() is ERROR_SUCCESS. Without initialOwner the
// handle owns nothing and the mutex does not stay taken.
HANDLE CreateMutexA(void* securityAttributes, bool initialOwner, const char* name);

// Gives up ownership; false with ERROR_NOT_OWNER when the handle does not own it,
// ERROR_INVALID_HANDLE for a handle that is not an open mutex.
bool ReleaseMutex(HANDLE mutex);

// Closes the handle (an owned mutex is released with it); false with ERROR_INVALID_HANDLE for a
// handle that is not an open mutex, a second close included.
bool CloseHandle(HANDLE handle);

} // namespace WinApi
