#pragma once
// Placeholders in the addresses of web buttons and web panels:
//   {language}         the user interface language code
//   {token}            the server's sign-in token for web pages
//   {contact:<field>}  a field of the contact a page is about (filled where a contact is known)
// Values are percent-encoded, so no value can change the address's structure.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QString>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Utils {

class WebButtonHelper
{
public:
    static bool containsHVToken(const QString& text);
    static bool containsContactToken(const QString& text);
    // Replaces the language and token placeholders of `text` in place; contact placeholders
    // stay for the page that knows its contact.
    static void resolveUrl(const SharedPointer<Contacts::Contacts>& contacts, const Configuration::Config* config,
        QString& text, const QString& language, const QString& token);
};

} // namespace Utils
} // namespace Zelcor
