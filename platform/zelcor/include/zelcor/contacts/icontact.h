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

    // Identity for drag payloads, the name lists show and the text they sort by (the name when
    // no separate sort text is set), and whether the directory keeps the contact so that the
    // user cannot remove it.
    int id() const { return m_Id; }
    void setId(int id) { m_Id = id; }
    QString displayName() const { return m_DisplayName; }
    void setDisplayName(const QString& name) { m_DisplayName = name; }
    QString sortText() const { return m_SortText.isEmpty() ? m_DisplayName : m_SortText; }
    void setSortText(const QString& text) { m_SortText = text; }
    bool isReadOnly() const { return m_ReadOnly; }
    void setReadOnly(bool readOnly) { m_ReadOnly = readOnly; }

private:
    QString m_Key;
    QMap<int, QVariant> m_Fields;
    int m_NumberType = 0;
    QPointer<Presence::PresenceData> m_PresenceData;
    int m_Id = 0;
    QString m_DisplayName;
    QString m_SortText;
    bool m_ReadOnly = false;
};

} // namespace Contacts
} // namespace Zelcor
