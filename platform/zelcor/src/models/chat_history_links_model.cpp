/*
 * Offers the time spans for which chat history can be shown, limited by how long messages are
 * retained. A row is just an age, which data() turns into a name; initializeLinks() decides which
 * ages are listed, and the list is empty until it has run.
 */
#include "zelcor/models/chat_history_links_model.h"

#include "zelcor/controllers/history_link_items.h"
#include "zelcor/databases/comms.h"

namespace Zelcor {
namespace Models {

namespace {
using Controllers::HistoryLinkItems::HistoryLink;

// Indexed by the HistoryLink value, as is Days, so both must keep the order of that enumeration.
const char* const Names[] = { "Today", "Last week", "Last month", "Last 3 months", "All" };
// How many days each link before All reaches back.
const int Days[] = { 1, 7, 31, 92 };
} // namespace

ChatHistoryLinksModel::ChatHistoryLinksModel(qint64 contextId, qint64 ftContextId, bool, Databases::Comms* database,
    int retentionDays, bool initialize, QObject* parent)
    : QAbstractListModel(parent)
    , m_ContextId(contextId)
    , m_FtContextId(ftContextId)
    , m_Database(database)
    , m_RetentionDays(retentionDays)
{
    if (initialize)
        initializeLinks();
}

int ChatHistoryLinksModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Ages.size();
}

QVariant ChatHistoryLinksModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const int age = m_Ages.at(index.row());
    if (role == AgeRole)
        return age;
    if (role == NameRole || role == Qt::DisplayRole)
        return QString::fromLatin1(Names[age]);
    return QVariant();
}

QHash<int, QByteArray> ChatHistoryLinksModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(AgeRole, "age");
    names.insert(NameRole, "name");
    return names;
}

void ChatHistoryLinksModel::initializeLinks()
{
    QList<int> ages;
    // Today is listed however short the retention, and a retention of 0 or less sets no limit.
    // With 30 days, 7 fits but 31 and 92 do not, leaving Today, Last week and All.
    for (int age = HistoryLink::Today; age < HistoryLink::All; ++age)
        if (age == HistoryLink::Today || m_RetentionDays <= 0 || Days[age] <= m_RetentionDays)
            ages.append(age);
    ages.append(HistoryLink::All);
    if (ages == m_Ages)
        return;
    beginResetModel();
    m_Ages = ages;
    endResetModel();
}

} // namespace Models
} // namespace Zelcor
