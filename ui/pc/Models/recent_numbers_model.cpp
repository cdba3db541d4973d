/*
 * Offers the recently used transfer numbers as a list, newest first, between a fixed first row for
 * no transfer and a fixed last row for adding a number. The constructor loads the numbers from the
 * user settings as versioned JSON, addNumber() moves or inserts an entry at the top and stores the
 * list at once, and the destructor writes whatever is still unsaved. Since the first row is not a
 * number, the entry at position i of m_Numbers is shown in row i + 1, and every function that
 * takes or returns a row has to apply that shift.
 */
#include "Models/recent_numbers_model.h"

#include "Utils/app_logging.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/json_builder.h"
#include "zelcor/utils/json_helper.h"

#include <QJsonObject>
#include <QVariantList>

namespace Models {

namespace {

// These names are part of the stored format: renaming one makes lists that are already saved
// unreadable.
const QString versionMember = QStringLiteral("version");
const QString numbersMember = QStringLiteral("numbers");
const QString nameMember = QStringLiteral("name");
const QString numberMember = QStringLiteral("number");
const QString typeMember = QStringLiteral("type");

} // namespace

RecentNumbersModel::RecentNumbersModel(Zelcor::Setting::Settings* userSettings, QObject* parent)
    : QAbstractListModel(parent)
    , m_UserSettings(userSettings)
{
    readNumbersFromSettings();
}

RecentNumbersModel::~RecentNumbersModel()
{
    writeNumbersToSettings();
}

// The two extra rows are the fixed ones: three numbers give five rows, with the numbers in rows 1
// to 3.
int RecentNumbersModel::rowCount(const QModelIndex& parent) const
{
    // A list: its rows have no children.
    return parent.isValid() ? 0 : m_Numbers.size() + 2;
}

QVariant RecentNumbersModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= rowCount() || role != Qt::DisplayRole)
        return QVariant();
    if (row == indexOfDoNotTransfer())
        return tr("Do Not Transfer");
    if (row == indexOfAddANumber())
        return tr("Add a Number...");
    // Both fixed rows have returned by now, so row - 1 is a valid position in the list.
    const Entry& entry = m_Numbers.at(row - 1);
    if (!entry.name.isEmpty() && entry.type != NoType)
        return tr("%1, %2: %3").arg(entry.name, typeText(entry.type), entry.number);
    return entry.number;
}

// Properties other than these four become NoType, and data() then shows the bare number even if a
// name is known.
RecentNumbersModel::Type RecentNumbersModel::typeOfProperty(int propertyType)
{
    switch (propertyType) {
    case Zelcor::Contacts::Properties::WorkPhone:
        return Work;
    case Zelcor::Contacts::Properties::MobilePhone:
        return Mobile;
    case Zelcor::Contacts::Properties::HomePhone:
        return Home;
    case Zelcor::Contacts::Properties::Extension:
        return Extension;
    default:
        return NoType;
    }
}

QString RecentNumbersModel::typeText(int type) const
{
    switch (type) {
    case Work:
        return tr("Work");
    case Mobile:
        return tr("Mobile");
    case Home:
        return tr("Home");
    case Extension:
        return tr("Extension");
    default:
        return QString();
    }
}

QString RecentNumbersModel::contactPropertyToString(int propertyType) const
{
    return typeText(typeOfProperty(propertyType));
}

// An entry already in the list is taken out and put back on top; a new one pushes out the oldest
// when the list is full. Each change is wrapped in its own begin and end calls, with rows that
// match the list at that moment.
void RecentNumbersModel::addNumber(const QString& name, const QString& number, int propertyType)
{
    const Entry entry { name, number, typeOfProperty(propertyType) };
    const int known = m_Numbers.indexOf(entry);
    const bool grows = known < 0;
    if (!grows) {
        // Rows are one ahead of list positions: an entry at position 2 is removed as row 3.
        beginRemoveRows(QModelIndex(), known + 1, known + 1);
        m_Numbers.removeAt(known);
        endRemoveRows();
    } else if (m_Numbers.size() >= MaxNumbers) {
        // With n entries the oldest is at position n - 1, which is row n, so the size itself is
        // the row.
        const int last = m_Numbers.size();
        beginRemoveRows(QModelIndex(), last, last);
        m_Numbers.removeLast();
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 1, 1);
    m_Numbers.prepend(entry);
    endInsertRows();
    // Kept at once, so a number chosen is not lost should the program end abruptly.
    m_Changed = true;
    writeNumbersToSettings();
    // Moving a known entry leaves the count as it was, so the last row keeps its index.
    if (grows)
        emit indexOfAddANumberChanged();
}

// The fixed rows and indexes out of range give an empty string.
QString RecentNumbersModel::getNumberFromIndex(int index) const
{
    return index > 0 && index < indexOfAddANumber() ? m_Numbers.at(index - 1).number : QString();
}

// Compares the text exactly, so "0100" does not match "01-00". With several matches the topmost
// wins, and an unknown number selects the row for no transfer.
int RecentNumbersModel::getIndexOfNumber(const QString& number) const
{
    for (int i = 0; i < m_Numbers.size(); ++i) {
        if (m_Numbers.at(i).number == number)
            return i + 1;
    }
    return indexOfDoNotTransfer();
}

// Runs only from the constructor, before any view is attached, so it appends without row signals.
void RecentNumbersModel::readNumbersFromSettings()
{
    if (!m_UserSettings)
        return;
    const Zelcor::Utils::JsonHelper stored(
        m_UserSettings->value(Zelcor::Setting::Keys::RecentTransferNumbers).toByteArray());
    const int version = stored[versionMember].toInt();
    // The list stays empty for data in a newer format. That data remains stored until addNumber()
    // sets m_Changed and the list is written in the current format.
    if (version > FormatVersion) {
        LOG_WARNING << "Recent numbers data stored with newer unsupported version: " << version
                    << ". Current version: " << FormatVersion;
        return;
    }
    const QVariantList numbers = stored.search({ numbersMember }).toList();
    for (const QVariant& element : numbers) {
        const QVariantMap item = element.toMap();
        // The type is stored as the plain enum number, so renumbering Type would change the
        // meaning of saved entries.
        const Entry entry { item.value(nameMember).toString(), item.value(numberMember).toString(),
            item.value(typeMember).toInt() };
        if (!entry.number.isEmpty())
            m_Numbers.append(entry);
    }
}

void RecentNumbersModel::writeNumbersToSettings()
{
    // A list read unchanged (or one a newer version stored and this one could not read) stays.
    if (!m_UserSettings || !m_Changed)
        return;
    QVariantList numbers;
    for (const Entry& entry : qAsConst(m_Numbers)) {
        numbers.append(
            QJsonObject { { nameMember, entry.name }, { numberMember, entry.number }, { typeMember, entry.type } }
                .toVariantMap());
    }
    Zelcor::Utils::JsonBuilder json;
    json.set(versionMember, FormatVersion);
    json.set(numbersMember, numbers);
    // The flag is cleared only when the write succeeds; otherwise the next addNumber() or the
    // destructor tries again.
    if (m_UserSettings->setValue(Zelcor::Setting::Keys::RecentTransferNumbers, json.toString(false)))
        m_Changed = false;
}

} // namespace Models
