// A contact card's fields: which ones the configuration shows and lets the user edit, their
// roles, the display order (also in reading-aid order) and the labels after a language change.

#include "Models/contact_card_fields_model.h"
#include "Utils/field_proxy_model.h"
#include "zelcor/configuration/config.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using Models::ContactCardFieldsModel;
using Models::FieldData;

namespace {

// Every field visible, none editable, but those named.
Zelcor::Configuration::Config allFields(const QList<int>& editableIds = {})
{
    // Only the visibility ids and the ids passed in get a value. An editable id that is not named
    // is absent rather than set to false.
    QMap<int, QVariant> values;
    // Walks the field types as the numbers from 0 up to FieldTypeCount, so a type added below the
    // count is made visible without touching this helper.
    for (int type = 0; type < FieldData::FieldTypeCount; ++type)
        values.insert(FieldData::visibleConfigId(FieldData::FieldType(type)), true);
    for (int id : editableIds)
        values.insert(id, true);
    return Zelcor::Configuration::Config(values);
}

// Reads one role down the first column, in the order the given model shows its rows, so it serves
// the fields model and the proxy alike. Data that is missing becomes an empty string, so the list
// still has one entry per row.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// The value goes through a temporary Settings object but stays stored after it is gone, so it
// would carry over into the next test function if cleanup() did not put English back.
void setLanguage(const QString& language)
{
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
        .setValue(Zelcor::Setting::Keys::Language, language);
}

// Plays the part of another language without a translation file. Texts of the "QObject" context
// come back in capitals. For another context the null string tells Qt there is no translation, and
// the source text is used.
class UpperCaseTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArray(context) == "QObject" ? QString::fromUtf8(source).toUpper() : QString();
    }
};

} // namespace

class TestContactCardFields : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, also when a comparison
    // failed and returned early, so a Japanese row cannot leak its language into the next one.
    void cleanup() { setLanguage(QStringLiteral("en")); }

    // The rows turn on at most one of the two flags, so swapped ids would show up as the wrong
    // field being editable.
    void configurationChoosesFieldsAndEditability_data()
    {
        QTest::addColumn<bool>("displayNameEditable");
        QTest::addColumn<bool>("imAddressEditable");
        QTest::newRow("neither") << false << false;
        QTest::newRow("display name") << true << false;
        QTest::newRow("IM address") << false << true;
    }
    void configurationChoosesFieldsAndEditability()
    {
        QFETCH(bool, displayNameEditable);
        QFETCH(bool, imAddressEditable);
        // Ids 28 and 39 are on in every row and give exactly the two fields expected below, while
        // 55 and 66 decide only the editable flags. In the "display name" row 55 is true and 66
        // false, so row 0 is editable and row 1 is not.
        const Zelcor::Configuration::Config config(
            { { 28, true }, { 39, true }, { 55, displayNameEditable }, { 66, imAddressEditable } });
        ContactCardFieldsModel model(&config);
        QCOMPARE(column(model, ContactCardFieldsModel::FieldNameRole),
            (QStringList { QStringLiteral("Display Name"), QStringLiteral("IM Address") }));
        QCOMPARE(model.index(0, 0).data(ContactCardFieldsModel::FieldEditableRole).toBool(), displayNameEditable);
        QCOMPARE(model.index(1, 0).data(ContactCardFieldsModel::FieldEditableRole).toBool(), imAddressEditable);
        QCOMPARE(model.index(1, 0).data(ContactCardFieldsModel::FieldTypeRole).toInt(), int(FieldData::JidField));
        QCOMPARE(model.index(1, 0).data(ContactCardFieldsModel::FieldGroupRole).toInt(), int(FieldData::EAddressGroup));

        // Outside the rows or the roles there is nothing.
        QVERIFY(!model.index(2, 0).data(ContactCardFieldsModel::FieldNameRole).isValid());
        QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());
        const QHash<int, QByteArray> names = model.roleNames();
        // The editable flag is published under Qt's own EditRole number, not under a separate one.
        QCOMPARE(names.value(Qt::EditRole), QByteArray("fieldEditable"));
        // These two roles are looked up by number. If their values shifted, this would fail,
        // although lookups through the enumerators would go on passing.
        QCOMPARE(names.value(354), QByteArray("fieldName"));
        QCOMPARE(names.value(352), QByteArray("contactProperty"));
    }

    void onlyNumbersNameAContactProperty()
    {
        const Zelcor::Configuration::Config config = allFields();
        ContactCardFieldsModel model(&config);
        // Keyed by field type and not by row, so the result does not depend on the order of the
        // model's rows.
        QMap<int, int> properties;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            const int property = index.data(ContactCardFieldsModel::ContactPropertyRole).toInt();
            // Zero means the field names no contact property. A role without data also converts to
            // 0 and is skipped in the same way.
            if (property != 0)
                properties.insert(index.data(ContactCardFieldsModel::FieldTypeRole).toInt(), property);
        }
        // The whole map is compared, so a further field that gains a property fails the test just
        // as a missing number does.
        const QMap<int, int> numbers { { FieldData::WorkPhoneField, 20 }, { FieldData::ExtensionField, 23 },
            { FieldData::MobilePhoneField, 21 }, { FieldData::PersonalPhoneField, 22 }, { FieldData::PagerField, 24 } };
        QCOMPARE(properties, numbers);
    }

    // The directory's user id comes last in the model and on show, never editable.
    void halvaneIdIsLastAndReadOnly()
    {
        // Editable ids are switched on here so that the read-only check below does not pass merely
        // because nothing was made editable.
        const Zelcor::Configuration::Config config = allFields({ 55, 66, 81, 82 });
        ContactCardFieldsModel model(&config);
        // With every type visible there must be exactly one row per type, which makes rowCount() -
        // 1 the row of the last field.
        QCOMPARE(model.rowCount(), int(FieldData::FieldTypeCount));
        const QModelIndex last = model.index(model.rowCount() - 1, 0);
        QCOMPARE(last.data(ContactCardFieldsModel::FieldNameRole).toString(), QStringLiteral("Halvane ID"));
        QVERIFY(!last.data(ContactCardFieldsModel::FieldEditableRole).toBool());
        QCOMPARE(last.data(ContactCardFieldsModel::FieldGroupRole).toInt(), int(FieldData::WebAddressGroup));

        Utils::FieldProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setupFieldOrder();
        QCOMPARE(proxy.index(proxy.rowCount() - 1, 0).data(ContactCardFieldsModel::FieldNameRole).toString(),
            QStringLiteral("Halvane ID"));
    }

    void displayOrderFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringList { "Display Name", "First Name", "First Name (Furigana)", "Last Name",
                                        "Last Name (Furigana)", "Title" };
        // Japanese puts the last name pair ahead of the first name pair. Each furigana field stays
        // directly behind its name, and Display Name and Title keep their places.
        QTest::newRow("Japanese") << QStringLiteral("ja")
                                  << QStringList { "Display Name", "Last Name", "Last Name (Furigana)", "First Name",
                                         "First Name (Furigana)", "Title" };
    }
    void displayOrderFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        // Stored before setupFieldOrder() runs, since the expected order depends on the language
        // set at that time.
        setLanguage(language);
        const Zelcor::Configuration::Config config = allFields();
        ContactCardFieldsModel model(&config);
        Utils::FieldProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setupFieldOrder();
        const QStringList shown = column(proxy, ContactCardFieldsModel::FieldNameRole);
        // Only the first six rows are compared with the data row, as these are the ones the
        // language rearranges.
        QCOMPARE(shown.mid(0, names.size()), names);
        // Rows 9 to 13 are the numbers, and they must be the same in both languages.
        QCOMPARE(shown.mid(9, 5),
            (QStringList { "Work Phone", "Work Extension", "Mobile Phone", "Personal Phone", "Pager" }));
        QCOMPARE(shown.last(), QStringLiteral("Halvane ID"));

        // The same language switched back re-sorts.
        setLanguage(QStringLiteral("en"));
        // The same proxy is used again, so this call must replace the earlier order. In the
        // Japanese row, position 1 held Last Name and has to become First Name.
        proxy.setupFieldOrder();
        QCOMPARE(
            proxy.index(1, 0).data(ContactCardFieldsModel::FieldNameRole).toString(), QStringLiteral("First Name"));
    }

    void languageChangeRenamesInPlace()
    {
        const Zelcor::Configuration::Config config({ { 28, true }, { 39, true } });
        ContactCardFieldsModel model(&config);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        UpperCaseTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QEvent languageChange(QEvent::LanguageChange);
        // Sent straight to the model, because installing a translator does not deliver the event
        // to an ordinary object. sendEvent() returns only after the model has handled it, so the
        // translator can be removed on the next line.
        QCoreApplication::sendEvent(&model, &languageChange);
        QCoreApplication::removeTranslator(&translator);

        // The translator is already gone here, so capitals prove that the model took the new texts
        // during the event and kept them.
        QCOMPARE(column(model, ContactCardFieldsModel::FieldNameRole),
            (QStringList { QStringLiteral("DISPLAY NAME"), QStringLiteral("IM ADDRESS") }));
        // One signal has to cover both rows, from 0 to 1, and name only the role whose text
        // changed. The spy's arguments are the first index, the last index and the roles, in that
        // order.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { ContactCardFieldsModel::FieldNameRole });
    }
};

// A core application without a GUI is enough: the tests need it for translators and events and
// show no window.
QTEST_GUILESS_MAIN(TestContactCardFields)
#include "tst_contact_card_fields.moc"
