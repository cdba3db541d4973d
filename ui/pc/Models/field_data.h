#pragma once
// One field of a contact card: its kind, its group, its translated label and whether the user may
// edit it. The table of what each kind needs lives in field_data.cpp.

#include <QObject>
#include <QString>

namespace Models {

class FieldData
{
    Q_GADGET
public:
    enum FieldType {
        UndefinedField = -1,
        DisplayNameField = 0,
        FirstNameField = 1,
        LastNameField = 2,
        WorkPhoneField = 3,
        ExtensionField = 4,
        MobilePhoneField = 5,
        PersonalPhoneField = 6,
        StreetField = 7,
        CityField = 8,
        PostalCodeField = 9,
        CountryField = 10,
        EmailField = 11,
        JidField = 12,
        ConferencePhoneField = 13,
        ConferenceIdField = 14,
        ConferencePinField = 15,
        WebUrlField = 16,
        TitleField = 17,
        DepartmentField = 18,
        HiraganaFirstNameField = 19,
        HiraganaLastNameField = 20,
        RegionField = 21,
        LocationField = 22,
        YahooIdField = 23,
        PagerField = 24,
        HalvaneUserIdField = 25,
        GroupIdField = 26
    };
    Q_ENUM(FieldType)

    enum FieldGroup {
        NamesGroup = 0,
        CompanyGroup = 1,
        PhoneNumbersGroup = 2,
        StreetAddressGroup = 3,
        EAddressGroup = 4,
        ConferenceNumberGroup = 5,
        WebAddressGroup = 6
    };
    Q_ENUM(FieldGroup)

    static constexpr int FieldTypeCount = GroupIdField + 1;
    // A configuration id that no configuration sets: the field is never editable.
    static constexpr int NeverEditable = -1;

    FieldData() = default;
    FieldData(FieldType type, bool editable);

    // The label in the current language.
    static QString label(FieldType type);
    static FieldGroup groupOf(FieldType type);
    // The configuration ids that show the field and let the user edit it.
    static int visibleConfigId(FieldType type);
    static int editableConfigId(FieldType type);
    // The contact property of the numbers; 0 for every other field.
    static int contactPropertyOf(FieldType type);
    // The contact property that holds the field's value; 0 for an unknown type.
    static int valueKeyOf(FieldType type);

    QString name;
    bool editable = false;
    FieldType type = UndefinedField;
    FieldGroup group = NamesGroup;
};

} // namespace Models
