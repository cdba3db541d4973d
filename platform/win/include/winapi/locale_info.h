#pragma once
// GetLocaleInfoW of the Windows API: ISO language and country names of a Windows locale id
// (LCID), from a table of the Windows locale ids.

#include "winapi/last_error.h"

#include <QString>

namespace WinApi {

using LCID = unsigned long;
using LCTYPE = unsigned long;
using WCHAR = wchar_t;

enum LocaleInfoType : LCTYPE { LOCALE_SISO639LANGNAME = 0x59, LOCALE_SISO3166CTRYNAME = 0x5A };

// The text, such as "en" or "US"; empty when the locale id is unknown (GetLastError() is then
// ERROR_INVALID_PARAMETER).
QString GetLocaleInfo(LCID lcid, LocaleInfoType type);

// The Windows form: with size 0 returns the characters needed (terminating null included) and
// writes nothing; otherwise writes the null-terminated text and returns its length with the null.
// Returns 0 on failure: ERROR_INVALID_PARAMETER (unknown locale id, or no buffer),
// ERROR_INVALID_FLAGS (unknown type), ERROR_INSUFFICIENT_BUFFER (size too small).
int GetLocaleInfoW(LCID lcid, LCTYPE type, WCHAR* data, int size);

} // namespace WinApi
