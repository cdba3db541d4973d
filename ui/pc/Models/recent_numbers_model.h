#pragma once
// The numbers unanswered calls were recently transferred to, behind the presence panel's
// "Transfer Calls to:" choice: a fixed "Do Not Transfer" row, at most five numbers (most recent
// first) and a fixed "Add a Number..." row. The numbers are kept as versioned JSON in the user's
// settings; a list stored by a newer version is left untouched unless the user changes the list.

#include "zelcor/contacts/properties.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace Zelcor {
namespace Setting {
class Settings;
}
} // namespace Zelcor

namespace Models {

class RecentNumbersModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int indexOfDoNotTransfer READ indexOfDoNotTransfer CONSTANT)
    Q_PROPERTY(int indexOfAddANumber READ indexOfAddANumber NOTIFY indexOfAddANumberChanged)
public:
    static constexpr int MaxNumbers = 5;
    static constexpr int FormatVersion = 1;
    // The kinds of number an entry names.
    enum Type { NoType = 0, Work = 1, Mobile = 2, Home = 3, Extension = 4 };

    // userSettings: the signed-in user's settings group; may be null (nothing is read or kept).
    RecentNumbersModel(Zelcor::Setting::Settings* userSettings, QObject* parent = nullptr);
    ~RecentNumbersModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int indexOfDoNotTransfer() const { return 0; }
    int indexOfAddANumber() const { return m_Numbers.size() + 1; }

    // propertyType: the contact property (Zelcor::Contacts::Properties::Key) the number came from.
    Q_INVOKABLE void addNumber(const QString& name, const QString& number, int propertyType);
    Q_INVOKABLE QString contactPropertyToString(int propertyType) const;
    // The number of an entry row; empty for the fixed rows and rows out of range.
    Q_INVOKABLE QString getNumberFromIndex(int index) const;
    // The row of the most recent entry with exactly that number; 0 ("Do Not Transfer") when none.
    Q_INVOKABLE int getIndexOfNumber(const QString& number) const;

    static Type typeOfProperty(int propertyType);

signals:
    void indexOfAddANumberChanged();

private:
    struct Entry
    {
        QString name;
        QString number;
        int type = NoType;
        bool operator==(const Entry& other) const
        {
            return name == other.name && number == other.number && type == other.type;
        }
    };

    QString typeText(int type) const;
    void readNumbersFromSettings();
    void writeNumbersToSettings();

    Zelcor::Setting::Settings* m_UserSettings;
    QList<Entry> m_Numbers;
    // The list differs from the stored one: only then is the setting written.
    bool m_Changed = false;
};

} // namespace Models
