#pragma once
// The contacts a user picks for a conversation or an invitation: a list model of its own whose
// rows are the picked contacts. A contact that goes away leaves the list. A name typed for a
// recipient that matches no contact stays in the list as an unresolved row until it is edited,
// replaced or removed; it is no contact, so the getters leave it out.

#include "zelcor/models/contact_roles.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace Zelcor {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Models {

class ContactSelectionModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY selectedContactsChanged)
    Q_PROPERTY(bool hasInvalidNames READ hasInvalidNames NOTIFY selectedContactsChanged)
public:
    // Roles of the rows beside the contact roles: the name a recipient is listed by, and whether
    // the row is a typed name that matches no contact.
    enum SelectionRoles { ListingNameRole = Qt::UserRole + 500, UnresolvedRole };

    explicit ContactSelectionModel(Contacts::Contacts* contacts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<Contacts::IContact*> getContacts() const;
    QList<int> getContactIds() const;
    QStringList getContactJids() const;
    // Whether a row is an unresolved name or a picked contact has neither a name nor an address.
    bool hasInvalidNames() const;

    Q_INVOKABLE bool appendContact(QObject* contact);
    // The contact for a chat address (made when unknown) with the name given for it.
    Q_INVOKABLE bool appendContactWithName(const QString& jid, const QString& name);
    // A recipient typed by name: the contact it names, or an unresolved row.
    Q_INVOKABLE bool appendContactWithName(const QString& name);
    // Ids joined by "," as drag payloads carry them; parts that are no number are left out.
    Q_INVOKABLE void appendContactsByIds(const QString& ids);
    // The recipients become the participants of a group chat, given by their chat addresses.
    Q_INVOKABLE void initFromMessagingEntry(const QStringList& participantJids);
    // The row's name is typed again: it becomes the contact the name matches, else stays unresolved.
    Q_INVOKABLE bool updateNameForContact(int row, const QString& name);
    // The row becomes `contact`; a contact picked already elsewhere only loses the row.
    Q_INVOKABLE bool replaceContact(int row, QObject* contact);
    Q_INVOKABLE bool removeContact(QObject* contact);
    Q_INVOKABLE bool removeContact(int row);
    Q_INVOKABLE void clear();

    // The search results the "To" field picks from (not owned).
    void setContactSearchModel(QAbstractItemModel* model) { m_ContactSearchModel = model; }
    QAbstractItemModel* contactSearchModel() const { return m_ContactSearchModel.data(); }

signals:
    void selectedContactsChanged();

private slots:
    void removeDestroyedContacts();

private:
    struct Recipient
    {
        QPointer<Contacts::IContact> contact;
        QString unresolvedName; // set only on unresolved rows
        bool isUnresolved() const { return !unresolvedName.isEmpty(); }
        QString listingName() const;
    };

    // The contact a typed name stands for, or null.
    Contacts::IContact* resolve(const QString& name) const;
    Contacts::IContact* keptContact(Contacts::IContact* picked) const;
    int rowOf(const Contacts::IContact* contact) const;
    void insertRecipient(const Recipient& recipient);
    void watch(Contacts::IContact* contact);
    void removeRow(int row);

    QPointer<Contacts::Contacts> m_Contacts;
    QList<Recipient> m_Picked;

    QPointer<QAbstractItemModel> m_ContactSearchModel;
};

} // namespace Models
} // namespace Zelcor
