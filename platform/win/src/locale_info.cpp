/*
 * Answers language and country names for a Windows locale id from a fixed table. Both public forms
 * go through lookUp, which checks the request, sets the last error on failure and fills the text
 * on success. GetLocaleInfoW adds the Windows buffer rules on top: asking for the size, refusing a
 * short buffer, ending with a null. A success does not reset the last error, so it has meaning
 * just after a failed call.
 */
#include "winapi/locale_info.h"

#include <QHash>

namespace WinApi {
namespace {

// Both pointers refer to string literals, which live as long as the program, so entries can be
// copied freely.
struct LocaleNames
{
    const char* language;
    const char* country;
};

// Windows locale ids and their ISO 639 and ISO 3166 names as Windows reports them.
const QHash<LCID, LocaleNames>& localeTable()
{
    // Built on the first call and only read afterwards. An id is the language number plus 1024
    // times a variant number: 2055 is 2 * 1024 + 7, German in its second variant. The variant has
    // no meaning of its own (2 is CH for German but BE for French in 2060), so each pair needs its
    // own row. Different ids may share names, as 1034 and 3082 do, so a name does not lead back to
    // one id. If an id were listed twice, the later row would win.
    static const QHash<LCID, LocaleNames> table = {
        { 1025, { "ar", "SA" } },
        { 3073, { "ar", "EG" } },
        { 14337, { "ar", "AE" } },
        { 1026, { "bg", "BG" } },
        { 1027, { "ca", "ES" } },
        { 1028, { "zh", "TW" } },
        { 2052, { "zh", "CN" } },
        { 3076, { "zh", "HK" } },
        { 4100, { "zh", "SG" } },
        { 5124, { "zh", "MO" } },
        { 1029, { "cs", "CZ" } },
        { 1030, { "da", "DK" } },
        { 1031, { "de", "DE" } },
        { 2055, { "de", "CH" } },
        { 3079, { "de", "AT" } },
        { 4103, { "de", "LU" } },
        { 5127, { "de", "LI" } },
        { 1032, { "el", "GR" } },
        { 1033, { "en", "US" } },
        { 2057, { "en", "GB" } },
        { 3081, { "en", "AU" } },
        { 4105, { "en", "CA" } },
        { 5129, { "en", "NZ" } },
        { 6153, { "en", "IE" } },
        { 7177, { "en", "ZA" } },
        { 16393, { "en", "IN" } },
        { 18441, { "en", "SG" } },
        { 1034, { "es", "ES" } },
        { 3082, { "es", "ES" } },
        { 2058, { "es", "MX" } },
        { 11274, { "es", "AR" } },
        { 9226, { "es", "CO" } },
        { 13322, { "es", "CL" } },
        { 21514, { "es", "US" } },
        { 1035, { "fi", "FI" } },
        { 1036, { "fr", "FR" } },
        { 2060, { "fr", "BE" } },
        { 3084, { "fr", "CA" } },
        { 4108, { "fr", "CH" } },
        { 5132, { "fr", "LU" } },
        { 1037, { "he", "IL" } },
        { 1038, { "hu", "HU" } },
        { 1039, { "is", "IS" } },
        { 1040, { "it", "IT" } },
        { 2064, { "it", "CH" } },
        { 1041, { "ja", "JP" } },
        { 1042, { "ko", "KR" } },
        { 1043, { "nl", "NL" } },
        { 2067, { "nl", "BE" } },
        { 1044, { "nb", "NO" } },
        { 2068, { "nn", "NO" } },
        { 1045, { "pl", "PL" } },
        { 1046, { "pt", "BR" } },
        { 2070, { "pt", "PT" } },
        { 1048, { "ro", "RO" } },
        { 1049, { "ru", "RU" } },
        { 1050, { "hr", "HR" } },
        { 1051, { "sk", "SK" } },
        { 1052, { "sq", "AL" } },
        { 1053, { "sv", "SE" } },
        { 2077, { "sv", "FI" } },
        { 1054, { "th", "TH" } },
        { 1055, { "tr", "TR" } },
        { 1056, { "ur", "PK" } },
        { 1057, { "id", "ID" } },
        { 1058, { "uk", "UA" } },
        { 1059, { "be", "BY" } },
        { 1060, { "sl", "SI" } },
        { 1061, { "et", "EE" } },
        { 1062, { "lv", "LV" } },
        { 1063, { "lt", "LT" } },
        { 1065, { "fa", "IR" } },
        { 1066, { "vi", "VN" } },
        { 1067, { "hy", "AM" } },
        { 1071, { "mk", "MK" } },
        { 1081, { "hi", "IN" } },
        { 1086, { "ms", "MY" } },
        { 1087, { "kk", "KZ" } },
        { 1089, { "sw", "KE" } },
        { 1093, { "bn", "IN" } },
        { 1095, { "gu", "IN" } },
        { 1097, { "ta", "IN" } },
        { 1098, { "te", "IN" } },
        { 1102, { "mr", "IN" } },
        { 1106, { "cy", "GB" } },
        { 1110, { "gl", "ES" } },
        { 1069, { "eu", "ES" } },
        { 1124, { "fil", "PH" } },
        { 2074, { "sr", "CS" } },
        { 9242, { "sr", "RS" } },
        { 10266, { "sr", "RS" } },
    };
    return table;
}

bool lookUp(LCID lcid, LCTYPE type, QString& text)
{
    const auto& table = localeTable();
    const auto it = table.constFind(lcid);
    // The type is judged before the id, so an unknown type gives ERROR_INVALID_FLAGS even when the
    // id is unknown too. It is compared as a whole: a known type with further bits set is refused.
    if (type != LOCALE_SISO639LANGNAME && type != LOCALE_SISO3166CTRYNAME) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    if (it == table.constEnd()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // Two types are left here, so whatever is not the language is the country.
    text = QString::fromLatin1(type == LOCALE_SISO639LANGNAME ? it->language : it->country);
    return true;
}

} // namespace

QString GetLocaleInfo(LCID lcid, LocaleInfoType type)
{
    QString text;
    return lookUp(lcid, type, text) ? text : QString();
}

// For 1033 and the language, "en" needs 3 characters: size 0 returns 3, size 2 fails, size 3
// writes the text and returns 3. "fil" (1124) needs 4, so a caller should not assume two letters.
int GetLocaleInfoW(LCID lcid, LCTYPE type, WCHAR* data, int size)
{
    QString text;
    // Size 0 may come with a null buffer, as nothing is written then.
    if (size < 0 || (size > 0 && !data)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!lookUp(lcid, type, text))
        return 0;
    const int needed = text.size() + 1;
    if (size == 0)
        return needed;
    if (size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // toWCharArray adds no null, so it is set by hand; the size check above left room for it.
    text.toWCharArray(data);
    data[text.size()] = L'\0';
    return needed;
}

} // namespace WinApi
