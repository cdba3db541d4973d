#pragma once
// The contacts a user picks for a conversation or an invitation: a list model of its own whose
// rows are the picked contacts. A contact that goes away leaves the list.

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
public:
    explicit ContactSelectionModel(Contacts::Contacts* contacts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<Contacts::IContact*> getContacts() const;
    QList<int> getContactIds() const;
    QStringList getContactJids() const;
    // Whether a picked contact has no name to show.
    bool hasInvalidNames() const;

    Q_INVOKABLE bool appendContact(QObject* contact);
    // The contact for a chat address (made when unknown) with the name given for it.
    Q_INVOKABLE bool appendContactWithName(const QString& jid, const QString& name);
    // Ids joined by "," as drag payloads carry them.
    Q_INVOKABLE void appendContactsByIds(const QString& ids);
    Q_INVOKABLE bool removeContact(QObject* contact);
    Q_INVOKABLE void clear();

    // The search results the "To" field picks from (not owned).
    void setContactSearchModel(QAbstractItemModel* model) { m_ContactSearchModel = model; }
    QAbstractItemModel* contactSearchModel() const { return m_ContactSearchModel.data(); }

signals:
    void selectedContactsChanged();

private:
    void removeRow(int row);

    QPointer<Contacts::Contacts> m_Contacts;
    QList<QPointer<Contacts::IContact>> m_Picked;

    QPointer<QAbstractItemModel> m_ContactSearchModel;
};

} // namespace Models
} // namespace Zelcor
