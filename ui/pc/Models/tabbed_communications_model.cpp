#include "Models/tabbed_communications_model.h"

#include "Utils/app_logging.h"
#include "Utils/tab_data.h"

namespace Models {

TabbedCommunicationsModel::TabbedCommunicationsModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int TabbedCommunicationsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Tabs.size();
}

QVariant TabbedCommunicationsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || role != CommsSessionUiDataRole)
        return QVariant();
    return QVariant::fromValue<QObject*>(m_Tabs.at(index.row()));
}

QHash<int, QByteArray> TabbedCommunicationsModel::roleNames() const
{
    return { { CommsSessionUiDataRole, "commsSessionUiData" } };
}

void TabbedCommunicationsModel::addTab(Utils::TabData* tab, int index)
{
    ASSERT_RETURN(tab);
    ASSERT_RETURN(!m_Tabs.contains(tab));
    const int row = qBound(0, index, m_Tabs.size());
    beginInsertRows(QModelIndex(), row, row);
    m_Tabs.insert(row, tab);
    endInsertRows();
    // A tab deleted without being removed must not leave a dangling row.
    CHECKED_CONNECT(tab, &QObject::destroyed, this, &TabbedCommunicationsModel::removeObject);
    makeCurrent(tab);
}

void TabbedCommunicationsModel::removeTab(Utils::TabData* tab)
{
    removeObject(tab);
}

void TabbedCommunicationsModel::removeObject(QObject* tab)
{
    int row = -1;
    for (int i = 0; i < m_Tabs.size() && row < 0; ++i) {
        if (static_cast<QObject*>(m_Tabs.at(i)) == tab)
            row = i;
    }
    if (row < 0)
        return;
    Utils::TabData* removed = m_Tabs.at(row);
    disconnect(removed, &QObject::destroyed, this, &TabbedCommunicationsModel::removeObject);
    beginRemoveRows(QModelIndex(), row, row);
    m_Tabs.removeAt(row);
    endRemoveRows();
    if (removed == m_Current) {
        m_Current = nullptr;
        if (m_Tabs.isEmpty())
            emit currentIndexChanged();
        else
            makeCurrent(m_Tabs.first());
    } else {
        emit currentIndexChanged();
    }
}

Utils::TabData* TabbedCommunicationsModel::getTab(const QUuid& id) const
{
    for (Utils::TabData* tab : m_Tabs) {
        if (tab->getId() == id)
            return tab;
    }
    return nullptr;
}

void TabbedCommunicationsModel::setCurrentTab(Utils::TabData* tab, bool moveFirst)
{
    const int row = m_Tabs.indexOf(tab);
    ASSERT_RETURN(row >= 0);
    if (moveFirst && row > 0) {
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), 0);
        m_Tabs.move(row, 0);
        endMoveRows();
    }
    makeCurrent(tab);
}

Utils::TabData* TabbedCommunicationsModel::currentTab() const
{
    return m_Current;
}

void TabbedCommunicationsModel::makeCurrent(Utils::TabData* tab)
{
    m_Current = tab;
    for (Utils::TabData* other : m_Tabs)
        other->setIsActiveTab(other == tab);
    emit currentIndexChanged();
}

void TabbedCommunicationsModel::onUiShowModeChanged()
{
    auto* tab = qobject_cast<Utils::TabData*>(sender());
    ASSERT_RETURN(tab);
    const bool shownHere = tab->getUiShowMode() == Utils::CommsUIDefs::ShownInTab;
    if (shownHere && !m_Tabs.contains(tab))
        addTab(tab, 0);
    else if (!shownHere)
        removeTab(tab);
}

} // namespace Models
