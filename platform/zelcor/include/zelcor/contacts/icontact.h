#pragma once
// One contact. Class-wide: whether names sort by their reading aid (furigana).

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Zelcor {
namespace Presence {
class PresenceData;
}
namespace Contacts {

class IContact : public QObject
{
    Q_OBJECT
public:
    explicit IContact(QObject* parent = nullptr);

    // Sets the furigana choice from the UI language code (on only for Japanese).
    static void initializeFuriganaSelected(const QVariant& language);
    // Reads the choice again after a language change.
    static void updateFuriganaSelected();
    static bool furiganaSelected();

    // Details (icontact_details.cpp): the key in its store, field values by number, the kind of
    // its number (20 work, 21 mobile, 22 home, 23 extension, 24 pager, 49 conference) and its
    // presence (not owned; null when none is known).
    QString key() const { return m_Key; }
    void setKey(const QString& key);
    QVariant fieldValue(int field) const { return m_Fields.value(field); }
    void setFieldValue(int field, const QVariant& value);
    int numberType() const { return m_NumberType; }
    void setNumberType(int type);
    Presence::PresenceData* getPresenceData() const;
    void setPresenceData(Presence::PresenceData* presence);

private:
    QString m_Key;
    QMap<int, QVariant> m_Fields;
    int m_NumberType = 0;
    QPointer<Presence::PresenceData> m_PresenceData;
};

} // namespace Contacts
} // namespace Zelcor
