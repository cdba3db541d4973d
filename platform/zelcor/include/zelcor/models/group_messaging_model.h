#pragma once
// The user's conversations with several people (not rooms) that the communications store holds,
// one row each: its context, its peers, a name made of the peers' names and, as the row's object
// (the contact role), the entry the "To" field's page chooses. A conversation that starts later
// joins the list.

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace Zelcor {
namespace Contacts {
class Contacts;
}
namespace Controllers {
namespace Search {
class SearchController;
}
} // namespace Controllers
namespace Databases {
class Comms;
}
namespace Models {

class GroupChatEntry;

class GroupMessagingModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { ContextIdRole = Qt::UserRole + 500, JidsRole };

    // `ownJid` is left out of the names and of what a selection must match.
    GroupMessagingModel(Databases::Comms* database, Contacts::Contacts* contacts,
        Controllers::Search::SearchController* searchController, const QString& ownJid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The role names of every model of group chats (this, the rooms as group chats, their filter).
    static QHash<int, QByteArray> groupChatRoleNames();

    // The peers of a row without the user.
    QStringList peersOf(int row) const;

private:
    void addContext(qint64 contextId);
    QStringList namesOf(const QStringList& peers) const;
    QObject* entryOf(int row) const;

    QPointer<Databases::Comms> m_Database;
    QPointer<Contacts::Contacts> m_Contacts;
    QPointer<Controllers::Search::SearchController> m_SearchController;
    QString m_OwnJid;
    QList<qint64> m_Contexts;
    // Made as a row is first read, kept with the model.
    mutable QHash<qint64, GroupChatEntry*> m_Entries;
};

} // namespace Models
} // namespace Zelcor
