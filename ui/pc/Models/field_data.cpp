/*
 * Answers what the rest of the program needs to know about a kind of contact field by looking it
 * up in one constant table. The static functions are reads of a single table row through kindOf(),
 * which catches types outside the table, so they share no changing state and can be called in any
 * order. The FieldData constructor uses the same lookups to fill in a field's label and group.
 */
#include "Models/field_data.h"

#include <QCoreApplication>

namespace Models {
namespace {

// One table row. A new field type needs its row at the position of its enum value, and
// FieldTypeCount must follow the last enumerator. A row left out at the end would still compile,
// but with a null label, which label() dereferences.
struct FieldKind
{
    // Source text only: QT_TRANSLATE_NOOP marks it for extraction, and label() translates it on
    // each call, so the constant table does not fix the language.
    const char* label;
    FieldData::FieldGroup group;
    int visibleId;
    // Not derivable from visibleId, as the distance varies: Display Name has 28 and 55, Title has
    // 45 and 73.
    int editableId;
    // Set only in the phone number rows, where it equals valueKey: Work Phone has 20 in both,
    // while City has 0 here and 17 as its valueKey.
    int contactProperty;
    int valueKey;
};

// Indexed by FieldType; labels are translated in the context "QObject". valueKey is the contact
// property that holds the field's value.
const FieldKind kinds[FieldData::FieldTypeCount] = {
    { QT_TRANSLATE_NOOP("QObject", "Display Name"), FieldData::NamesGroup, 28, 55, 0, 1 },
    { QT_TRANSLATE_NOOP("QObject", "First Name"), FieldData::NamesGroup, 29, 56, 0, 5 },
    { QT_TRANSLATE_NOOP("QObject", "Last Name"), FieldData::NamesGroup, 30, 57, 0, 7 },
    { QT_TRANSLATE_NOOP("QObject", "Work Phone"), FieldData::PhoneNumbersGroup, 32, 59, 20, 20 },
    { QT_TRANSLATE_NOOP("QObject", "Work Extension"), FieldData::PhoneNumbersGroup, 34, 61, 23, 23 },
    { QT_TRANSLATE_NOOP("QObject", "Mobile Phone"), FieldData::PhoneNumbersGroup, 31, 58, 21, 21 },
    { QT_TRANSLATE_NOOP("QObject", "Personal Phone"), FieldData::PhoneNumbersGroup, 33, 60, 22, 22 },
    { QT_TRANSLATE_NOOP("QObject", "Street Address"), FieldData::StreetAddressGroup, 35, 62, 0, 14 },
    { QT_TRANSLATE_NOOP("QObject", "City"), FieldData::StreetAddressGroup, 36, 63, 0, 17 },
    { QT_TRANSLATE_NOOP("QObject", "Postal Code"), FieldData::StreetAddressGroup, 37, 64, 0, 15 },
    { QT_TRANSLATE_NOOP("QObject", "Country"), FieldData::StreetAddressGroup, 38, 65, 0, 19 },
    { QT_TRANSLATE_NOOP("QObject", "Email Address"), FieldData::EAddressGroup, 40, 67, 0, 9 },
    { QT_TRANSLATE_NOOP("QObject", "IM Address"), FieldData::EAddressGroup, 39, 66, 0, 34 },
    { QT_TRANSLATE_NOOP("QObject", "Dial-in Number"), FieldData::ConferenceNumberGroup, 41, 68, 0, 49 },
    { QT_TRANSLATE_NOOP("QObject", "Conference ID"), FieldData::ConferenceNumberGroup, 42, 69, 0, 50 },
    { QT_TRANSLATE_NOOP("QObject", "Security PIN"), FieldData::ConferenceNumberGroup, 43, 70, 0, 51 },
    { QT_TRANSLATE_NOOP("QObject", "Web Address"), FieldData::WebAddressGroup, 44, 71, 0, 13 },
    { QT_TRANSLATE_NOOP("QObject", "Title"), FieldData::CompanyGroup, 45, 73, 0, 10 },
    { QT_TRANSLATE_NOOP("QObject", "Department"), FieldData::CompanyGroup, 46, 74, 0, 12 },
    { QT_TRANSLATE_NOOP("QObject", "First Name (Furigana)"), FieldData::NamesGroup, 47, 75, 0, 6 },
    { QT_TRANSLATE_NOOP("QObject", "Last Name (Furigana)"), FieldData::NamesGroup, 48, 76, 0, 8 },
    { QT_TRANSLATE_NOOP("QObject", "State"), FieldData::StreetAddressGroup, 49, 77, 0, 18 },
    { QT_TRANSLATE_NOOP("QObject", "Location"), FieldData::CompanyGroup, 50, 78, 0, 11 },
    { QT_TRANSLATE_NOOP("QObject", "Yahoo ID"), FieldData::EAddressGroup, 51, 79, 0, 45 },
    { QT_TRANSLATE_NOOP("QObject", "Pager"), FieldData::PhoneNumbersGroup, 52, 80, 24, 24 },
    { QT_TRANSLATE_NOOP("QObject", "Halvane ID"), FieldData::WebAddressGroup, 53, FieldData::NeverEditable, 0, 47 },
    { QT_TRANSLATE_NOOP("QObject", "Group"), FieldData::CompanyGroup, 54, 82, 0, 4 },
};

// An unknown type has no label, the first group, no configuration id and no property.
const FieldKind unknownKind = { "", FieldData::NamesGroup, FieldData::NeverEditable, FieldData::NeverEditable, 0, 0 };

// UndefinedField (-1) and values from FieldTypeCount (27) upwards get unknownKind. Both results
// are constants that live as long as the program, so the reference stays valid.
const FieldKind& kindOf(FieldData::FieldType type)
{
    return type >= 0 && type < FieldData::FieldTypeCount ? kinds[type] : unknownKind;
}

} // namespace

// The label is translated once here, so a later change of language does not reach an existing
// object's name. The caller decides editable; it is not checked against editableConfigId().
FieldData::FieldData(FieldType type, bool editable)
    : name(label(type))
    , editable(editable)
    , type(type)
    , group(groupOf(type))
{ }

QString FieldData::label(FieldType type)
{
    const char* text = kindOf(type).label;
    // The context must match the one in the table's QT_TRANSLATE_NOOP entries, otherwise no
    // translation is found and the source text comes back.
    return *text ? QCoreApplication::translate("QObject", text) : QString();
}

FieldData::FieldGroup FieldData::groupOf(FieldType type)
{
    return kindOf(type).group;
}

int FieldData::visibleConfigId(FieldType type)
{
    return kindOf(type).visibleId;
}

// Gives NeverEditable (-1) for the Halvane ID and for unknown types, so the result is not always
// an id that can be looked up.
int FieldData::editableConfigId(FieldType type)
{
    return kindOf(type).editableId;
}

int FieldData::contactPropertyOf(FieldType type)
{
    return kindOf(type).contactProperty;
}

int FieldData::valueKeyOf(FieldType type)
{
    return kindOf(type).valueKey;
}

} // namespace Models
