#include "zelcor/models/helper.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace Zelcor {
namespace Models {

using Contacts::IContact;
namespace Properties = Contacts::Properties;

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

namespace {

QString sortName(const IContact* contact, Properties::Key name, Properties::Key reading)
{
    if (IContact::furiganaSelected()) {
        const QString aid = contact->getProperty(reading).toString();
        if (!aid.isEmpty())
            return aid;
    }
    return contact->getProperty(name).toString();
}

} // namespace

bool Helper::contactLessThan(const IContact* left, const IContact* right, const QString& primarySortField)
{
    const bool byLast = primarySortField == QLatin1String(lastName());
    const QPair<Properties::Key, Properties::Key> first { Properties::FirstName, Properties::HiraganaFirstName };
    const QPair<Properties::Key, Properties::Key> last { Properties::LastName, Properties::HiraganaLastName };
    for (const auto& name : { byLast ? last : first, byLast ? first : last }) {
        const int order = QString::localeAwareCompare(
            sortName(left, name.first, name.second), sortName(right, name.first, name.second));
        if (order != 0)
            return order < 0;
    }
    const int order = QString::localeAwareCompare(left->sortText(), right->sortText());
    return order != 0 ? order < 0 : left->id() < right->id();
}

} // namespace Models
} // namespace Zelcor
