#include "zelcor/models/helper.h"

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
    return field == QLatin1String(lastName()) ? field : QString::fromLatin1(firstName());
}

bool Helper::furiganaSelected(const QVariant& language)
{
    return language.toString().startsWith(QLatin1String("ja"));
}

bool Helper::contactLessThan(const IContact* left, const IContact* right, const QString& primarySortField)
{
    const Contacts::ContactSortKeys& a = left->sortKeys();
    const Contacts::ContactSortKeys& b = right->sortKeys();
    const bool byLast = primarySortField == QLatin1String(lastName());
    int order = byLast ? a.last.compare(b.last) : a.first.compare(b.first);
    if (order == 0)
        order = byLast ? a.first.compare(b.first) : a.last.compare(b.last);
    if (order == 0)
        order = a.sortText.compare(b.sortText);
    return order != 0 ? order < 0 : left->id() < right->id();
}

} // namespace Models
} // namespace Zelcor
