#include "Utils/Settings/PageContentProviders/service_error_text.h"

#include "Utils/string_helper.h"

#include <QCoreApplication>

namespace Utils {
namespace Settings {

namespace {

// The server's own refusal, with its code and text.
constexpr int ServerRefusalErrorKind = 6;

} // namespace

QString serviceErrorText(int kind, int code, const QString& serverText)
{
    if (kind == 0)
        return QString();
    if (kind != ServerRefusalErrorKind)
        return StringHelper::qviErrorText(kind);
    return serverText
        + QLatin1Char('\n')
        //: ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1
        + QCoreApplication::translate("Utils::Settings::ServiceErrorText", "Error Code: %1").arg(code);
}

} // namespace Settings
} // namespace Utils
