/*
 * Sorts the rows of a contact card model by field type, against a list built in setupFieldOrder().
 * That list starts with one of two name orders, chosen from the interface language, and goes on
 * with the other fields. Until setupFieldOrder() has run the list is empty, and lessThan() then
 * logs an error for each pair it is asked to compare.
 */
#include "Utils/field_proxy_model.h"

#include "Models/contact_card_fields_model.h"
#include "Utils/app_logging.h"
#include "zelcor/models/helper.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace Utils {
namespace {

using Field = Models::FieldData;

const QList<int> defaultNames = { Field::DisplayNameField, Field::FirstNameField, Field::HiraganaFirstNameField,
    Field::LastNameField, Field::HiraganaLastNameField };
const QList<int> furiganaNames = { Field::DisplayNameField, Field::LastNameField, Field::HiraganaLastNameField,
    Field::FirstNameField, Field::HiraganaFirstNameField };
const QList<int> otherFields = { Field::TitleField, Field::DepartmentField, Field::GroupIdField, Field::LocationField,
    Field::WorkPhoneField, Field::ExtensionField, Field::MobilePhoneField, Field::PersonalPhoneField, Field::PagerField,
    Field::StreetField, Field::CityField, Field::RegionField, Field::PostalCodeField, Field::CountryField,
    Field::EmailField, Field::JidField, Field::YahooIdField, Field::ConferencePhoneField, Field::ConferenceIdField,
    Field::ConferencePinField, Field::WebUrlField, Field::HalvaneUserIdField };

QVariant interfaceLanguage()
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    return settings.value(Zelcor::Setting::Keys::Language, QStringLiteral("en"));
}

} // namespace

FieldProxyModel::FieldProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

void FieldProxyModel::setupFieldOrder()
{
    const bool furigana = Zelcor::Models::Helper::furiganaSelected(interfaceLanguage());
    m_FieldOrder = (furigana ? furiganaNames : defaultNames) + otherFields;
    // The proxy cannot see that m_FieldOrder changed, so its old row mapping has to be dropped
    // before the new sort.
    invalidate();
    sort(0, Qt::AscendingOrder);
}

bool FieldProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftType = left.data(Models::ContactCardFieldsModel::FieldTypeRole).toInt();
    const int rightType = right.data(Models::ContactCardFieldsModel::FieldTypeRole).toInt();
    // The type met first in the list wins. Testing right before left makes equal types return
    // false, as a strict ordering must. In the default order, first name against last name meets
    // left first and gives true. A listed type sorts before an unlisted one.
    for (int type : m_FieldOrder) {
        if (type == rightType)
            return false;
        if (type == leftType)
            return true;
    }
    LOG_ERROR << "Order not specified for field types! left: " << leftType << ", right: " << rightType;
    return false;
}

} // namespace Utils
