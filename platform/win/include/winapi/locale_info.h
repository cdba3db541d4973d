#pragma once
// GetLocaleInfoW of the Windows API: ISO language and country names of a Windows locale id.

#include <QString>

namespace WinApi {

enum LocaleInfoType { LOCALE_SISO639LANGNAME = 0x59, LOCALE_SISO3166CTRYNAME = 0x5A };

// Empty when the locale id is unknown.
QString GetLocaleInfo(unsigned int lcid, LocaleInfoType type);

} // namespace WinApi
