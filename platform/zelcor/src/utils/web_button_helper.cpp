/*
 * Fills the language and token placeholders in the address of a web button. Contact placeholders
 * are only detected here; resolveUrl() leaves them in the text.
 */
#include "zelcor/utils/web_button_helper.h"

#include "zelcor/contacts/contacts.h"

#include <QUrl>

namespace Zelcor {
namespace Utils {

namespace {
const QLatin1String LanguageToken("{language}");
const QLatin1String ServerToken("{token}");
const QLatin1String ContactToken("{contact:");

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

bool WebButtonHelper::containsHVToken(const QString& text)
{
    return text.contains(ServerToken);
}

bool WebButtonHelper::containsContactToken(const QString& text)
{
    return text.contains(ContactToken);
}

void WebButtonHelper::resolveUrl(const SharedPointer<Contacts::Contacts>&, const Configuration::Config*, QString& text,
    const QString& language, const QString& token)
{
    // Percent-encoding keeps a character such as "&" from changing the address. It also turns
    // braces into %7B and %7D, so a value cannot bring in another placeholder.
    text.replace(LanguageToken, encoded(language));
    text.replace(ServerToken, encoded(token));
}

} // namespace Utils
} // namespace Zelcor
