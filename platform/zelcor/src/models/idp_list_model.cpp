/*
 * Lists identity providers behind a fixed first row that holds a default Entry. setProviders
 * changes the rows in place and returns the selection to row 0. select remembers a row and its
 * url, and openSelectedUrl emits that url for a listener to open.
 */
#include "zelcor/models/idp_list_model.h"

#include "zelcor_logging.h"

namespace Zelcor {
namespace Models {

IdPListModel::IdPListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // setProviders never touches this row, so the list is never empty and row 0 can always be
    // selected.
    m_Entries.append(Entry());
}

void IdPListModel::setProviders(const QList<Entry>& providers)
{
    const int oldCount = m_Entries.size();
    const int newCount = providers.size() + 1;
    // With 4 rows now and 2 providers coming, newCount is 3: rows 1 and 2 are compared with
    // providers 0 and 1, and row 3 is removed below.
    const int common = qMin(oldCount, newCount);
    for (int row = 1; row < common; ++row) {
        const Entry& provider = providers.at(row - 1);
        if (m_Entries.at(row).loginMode != provider.loginMode || m_Entries.at(row).url != provider.url) {
            m_Entries[row] = provider;
            emit dataChanged(index(row), index(row));
        }
    }
    if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        for (int row = oldCount; row < newCount; ++row)
            m_Entries.append(providers.at(row - 1));
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        m_Entries.erase(m_Entries.begin() + newCount, m_Entries.end());
        endRemoveRows();
    }
    if (newCount != oldCount)
        emit countChanged();
    // Comes after the rows are final and replaces the url remembered from the old list.
    select(0);
}

int IdPListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Entries.size();
}

QVariant IdPListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Entry& entry = m_Entries.at(index.row());
    switch (role) {
    case LoginModeRole:
    case Qt::DisplayRole:
        return entry.loginMode;
    case UrlRole:
        return entry.url;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> IdPListModel::roleNames() const
{
    return { { LoginModeRole, QByteArrayLiteral("loginMode") }, { UrlRole, QByteArrayLiteral("url") } };
}

bool IdPListModel::select(int row)
{
    // A row out of range leaves the earlier selection as it was.
    if (row < 0 || row >= m_Entries.size())
        return false;
    m_SelectedUrl = m_Entries.at(row).url.toString();
    if (row != m_Selected) {
        m_Selected = row;
        emit selectionChanged();
    }
    return true;
}

bool IdPListModel::openSelectedUrl()
{
    // Refuses both the user name login and a provider without a url, so the signal always carries
    // a url that is not empty.
    if (selectedLoginMode() == UserNameLogin || m_SelectedUrl.isEmpty()) {
        ZELCOR_LOG_WARNING << "No identity provider is selected";
        return false;
    }
    ZELCOR_LOG_INFO << "Opening the sign-in page of login mode " << selectedLoginMode();
    emit openingSelectedUrl(m_SelectedUrl);
    return true;
}

} // namespace Models
} // namespace Zelcor
