/*
 * Settles which name field leads when contacts are sorted, compares two contacts by it, and tells
 * whether a language setting is Japanese.
 */
#include "zelcor/models/helper.h"

#include "zelcor/contacts/contact_order.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace Zelcor {
namespace Models {

using Contacts::IContact;

QString Helper::getPrimarySortField(const Sessions::SessionManagerBase* session)
{
    const Setting::Settings* settings = session ? session->getSettings() : nullptr;
    const QString field = settings
        ? settings->value(Setting::Keys::PrimarySortField, QString::fromLatin1(firstName())).toString()
        : QString();
    // Only the last name field is taken over as stored; a missing session, missing settings or an
    // unknown value all give the first name.
    return field == QLatin1String(lastName()) ? field : QString::fromLatin1(firstName());
}

bool Helper::furiganaSelected(const QVariant& language)
{
    // A prefix test, so both "ja" and "ja_JP" match.
    return language.toString().startsWith(QLatin1String("ja"));
}

bool Helper::contactLessThan(const IContact* left, const IContact* right, const QString& primarySortField)
{
    // Both contacts must be non-null.
    return Contacts::sortsBefore(
        left->sortKeys(), left->id(), right->sortKeys(), right->id(), primarySortField == QLatin1String(lastName()));
}

} // namespace Models
} // namespace Zelcor
