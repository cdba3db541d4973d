/*
 * Keeps the communications tabs as an ordered list of borrowed pointers and serves them to views
 * by row. onUiShowModeChanged turns a tab's show mode into addTab or removeTab, and both removeTab
 * and onTabDestroyed end in takeRow, which announces the new count. Reorders go through moveTab. A
 * drag first records its tab and target; finalizeDrag then moves the row, or closes the tab's
 * window and leaves the move to onWindowClosedAfterAttach. The active flag lives in the tabs, so a
 * removal that takes the active one has to pick another.
 */
#include "Models/tabbed_communications_model.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/tab_data.h"
#include "Utils/CommsWindow/web_tab_data.h"
#include "Utils/app_logging.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QWindow>

namespace Models {

namespace {

// The "New..." tab's class is known by name, so the model does not depend on it.
const char* const creationUiDataClass = "Utils::CreationUiData";

} // namespace

TabbedCommunicationsModel::TabbedCommunicationsModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // commsTabAttached carries it to queued and QML receivers.
    qRegisterMetaType<Utils::CommunicationSessionUiData*>();
}

int TabbedCommunicationsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_TabDatas.size();
}

QVariant TabbedCommunicationsModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1 and ends here too.
    if (index.row() < 0 || index.row() >= m_TabDatas.size())
        return QVariant();
    Utils::TabData* tab = m_TabDatas.at(index.row());
    switch (role) {
    case ItemTypeRole:
        return itemType(tab);
    case TabDataRole:
        return QVariant::fromValue(tab);
    case CommsSessionUiDataRole:
        // The cast gives a null pointer for other kinds of tab, so a delegate can test the role's
        // value.
        return QVariant::fromValue(qobject_cast<Utils::CommunicationSessionUiData*>(tab));
    case CreationUiDataRole:
        return QVariant::fromValue<QObject*>(tab->inherits(creationUiDataClass) ? tab : nullptr);
    case WebTabDataRole:
        return QVariant::fromValue(qobject_cast<Utils::WebTabData*>(tab));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TabbedCommunicationsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ItemTypeRole, "itemType");
    names.insert(TabDataRole, "tabData");
    names.insert(CommsSessionUiDataRole, "commsSessionUiData");
    names.insert(CreationUiDataRole, "creationUiData");
    names.insert(WebTabDataRole, "webTabData");
    return names;
}

TabbedCommunicationsModel::ItemType TabbedCommunicationsModel::itemType(Utils::TabData* tabData) const
{
    if (qobject_cast<Utils::CommunicationSessionUiData*>(tabData))
        return CommsSessionTab;
    if (tabData->inherits(creationUiDataClass))
        return CreationUiTab;
    if (qobject_cast<Utils::WebTabData*>(tabData))
        return WebTab;
    LOG_WARNING << "Tab item type is not specified";
    return ErrorTab;
}

// Compares addresses only, so it also works for a tab that is being destroyed and is no more than
// a QObject by then.
int TabbedCommunicationsModel::rowOf(const QObject* tab) const
{
    for (int row = 0; row < m_TabDatas.size(); ++row) {
        if (static_cast<const QObject*>(m_TabDatas.at(row)) == tab)
            return row;
    }
    return -1;
}

void TabbedCommunicationsModel::addTab(Utils::TabData* tabData, int index)
{
    ASSERT_RETURN(tabData);
    ASSERT_RETURN(!m_TabDatas.contains(tabData));
    // With three tabs, index 9 becomes row 3 (append) and index -1 becomes row 0.
    const int row = qBound(0, index, m_TabDatas.size());
    beginInsertRows(QModelIndex(), row, row);
    m_TabDatas.insert(row, tabData);
    endInsertRows();
    // removeTab undoes this connection; otherwise a tab that leaves and comes back would be
    // connected twice.
    CHECKED_CONNECT(tabData, &QObject::destroyed, this, &TabbedCommunicationsModel::onTabDestroyed);
    // The tab is made current before the count signals, so their receivers already find it through
    // currentTab.
    setCurrentIndex(row);
    emit countChanged(m_TabDatas.size());
    // Sent only when a limit is crossed: going from 0 to 1 tab or from 1 to 2. A third tab changes
    // the count alone.
    if (m_TabDatas.size() == 1)
        emit hasSessionsChanged(true);
    else if (m_TabDatas.size() == 2)
        emit hasTwoOrMoreTabs(true);
}

void TabbedCommunicationsModel::removeTab(Utils::TabData* tabData)
{
    const int row = rowOf(tabData);
    if (row < 0)
        return;
    // The tab's video items go with its row: the session's call must not draw into them.
    if (auto* uiData = qobject_cast<Utils::CommunicationSessionUiData*>(tabData))
        uiData->releaseVideoItems();
    // Read before takeRow, whose signals run other code that may change the flags.
    const bool wasActive = tabData->isActiveTab();
    // The tab lives on outside the model, so its later destruction no longer concerns this list.
    disconnect(tabData, &QObject::destroyed, this, &TabbedCommunicationsModel::onTabDestroyed);
    takeRow(row);
    if (wasActive && !m_TabDatas.isEmpty())
        setCurrentIndex(0);
}

// Runs from the QObject destructor, when the TabData part is already gone: the pointer may be
// compared but not cast back or asked anything.
void TabbedCommunicationsModel::onTabDestroyed(QObject* tab)
{
    const int row = rowOf(tab);
    if (row < 0)
        return;
    takeRow(row);
    // The dead tab can't tell whether it was active. If no remaining tab is, it must have been,
    // and the first one takes over.
    if (!m_TabDatas.isEmpty() && !currentTab())
        setCurrentIndex(0);
}

// The row must be valid. The list is already shortened when the signals go out, so receivers read
// the new state; choosing a new current tab is left to the caller.
void TabbedCommunicationsModel::takeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_TabDatas.removeAt(row);
    endRemoveRows();
    emit countChanged(m_TabDatas.size());
    // Since a row was just removed, one left means there were two before. Going from 3 to 2 sends
    // countChanged alone.
    if (m_TabDatas.size() == 1) {
        emit hasTwoOrMoreTabs(false);
    } else if (m_TabDatas.isEmpty()) {
        emit hasSessionsChanged(false);
        // With the last tab gone, the last selected screen is reported as viewed again.
        auto& statistics = Zelcor::Utils::GoogleAnalyticsHelper::getInstance();
        statistics.screenviewHit(statistics.getLastSelectedScreen());
    }
}

Utils::TabData* TabbedCommunicationsModel::findTab(const QUuid& id) const
{
    for (Utils::TabData* tab : m_TabDatas) {
        if (tab->getId() == id)
            return tab;
    }
    return nullptr;
}

Utils::CommunicationSessionUiData* TabbedCommunicationsModel::getCommsSessionUiData(int row) const
{
    if (row < 0 || row >= m_TabDatas.size())
        return nullptr;
    return qobject_cast<Utils::CommunicationSessionUiData*>(m_TabDatas.at(row));
}

Utils::TabData* TabbedCommunicationsModel::getDraggedTabData() const
{
    return m_DraggedTabData.data();
}

Utils::TabData* TabbedCommunicationsModel::currentTab() const
{
    for (Utils::TabData* tab : m_TabDatas) {
        if (tab->isActiveTab())
            return tab;
    }
    return nullptr;
}

void TabbedCommunicationsModel::setCurrentIndex(int index)
{
    ASSERT_RETURN(index >= 0 && index < rowCount());
    Utils::TabData* chosen = m_TabDatas.at(index);
    // The old tab is switched off before the new one is switched on, so two tabs are not active at
    // once. Stopping at the first hit relies on at most one other tab being active.
    for (Utils::TabData* tab : m_TabDatas) {
        if (tab != chosen && tab->isActiveTab()) {
            tab->setIsActiveTab(false);
            break;
        }
    }
    chosen->setIsActiveTab(true);
}

void TabbedCommunicationsModel::setCurrentTab(Utils::TabData* tabData, bool moveFirst)
{
    if (moveFirst) {
        ASSERT_RETURN(!m_TabDatas.isEmpty());
        // Does nothing when the tab is already first; either way row 0 is then made current.
        moveBefore(tabData, m_TabDatas.first());
        setCurrentIndex(0);
        return;
    }
    const int row = rowOf(tabData);
    if (row >= 0)
        setCurrentIndex(row);
}

void TabbedCommunicationsModel::setCurrentTab(Utils::TabData* tabData)
{
    setCurrentTab(tabData, false);
}

void TabbedCommunicationsModel::closeActiveTab()
{
    // Only asks the tab to close its UI; the row is not removed here.
    if (Utils::TabData* active = currentTab())
        active->closeUi();
}

void TabbedCommunicationsModel::moveTab(int sourceIndex, int targetIndex)
{
    const int count = m_TabDatas.size();
    if (sourceIndex < 0 || sourceIndex >= count || targetIndex < 0 || targetIndex > count)
        return;
    // beginMoveRows refuses a move that changes nothing, that is, a target equal to the source or
    // to the row after it.
    if (!beginMoveRows(QModelIndex(), sourceIndex, sourceIndex, QModelIndex(), targetIndex))
        return;
    // QList::move wants the final row, while targetIndex counts rows before the move. Moving row 0
    // of A B C D before row 3 calls move(0, 2) and gives B C A D; moving row 3 before row 1 calls
    // move(3, 1) and gives A D B C.
    m_TabDatas.move(sourceIndex, sourceIndex < targetIndex ? targetIndex - 1 : targetIndex);
    endMoveRows();
}

void TabbedCommunicationsModel::moveAfter(Utils::TabData* tabData, Utils::TabData* target)
{
    ASSERT_RETURN(target);
    const int source = rowOf(tabData);
    const int destination = rowOf(target) + 1;
    // With the target in row 1 the destination is 2, so a tab already in row 2 stays put.
    if (target == tabData || source == destination || source < 0)
        return;
    moveTab(source, destination);
}

void TabbedCommunicationsModel::moveBefore(Utils::TabData* tabData, Utils::TabData* target)
{
    const int source = rowOf(tabData);
    // A null target means the end: with four tabs the destination is 4, which moveTab accepts as
    // an append.
    const int destination = target ? rowOf(target) : m_TabDatas.size();
    if (source < 0 || destination == source || destination == source + 1)
        return;
    moveTab(source, destination);
}

void TabbedCommunicationsModel::setDraggedTabData(QObject* tabData)
{
    if (tabData == m_DraggedTabData.data())
        return;
    // An object that is no TabData is stored as null, which ends up as no dragged tab. The
    // QPointer also turns null if the tab is deleted during the drag.
    m_DraggedTabData = qobject_cast<Utils::TabData*>(tabData);
}

void TabbedCommunicationsModel::setDragTargetTabData(QObject* tabData, bool moveBefore)
{
    if (tabData == m_DragTargetTabData.data())
        return;
    m_DragTargetTabData = qobject_cast<Utils::TabData*>(tabData);
    m_MoveBefore = moveBefore;
}

void TabbedCommunicationsModel::finalizeDragAsync()
{
    // The slot is looked up by its name at run time, so renaming finalizeDrag must change this
    // string as well.
    if (!QMetaObject::invokeMethod(this, "finalizeDrag", Qt::QueuedConnection))
        LOG_ERROR << "QMetaObject::invokeMethod(this, \"finalizeDrag\", Qt::QueuedConnection) failed";
}

void TabbedCommunicationsModel::finalizeDrag()
{
    if (!m_DraggedTabData) {
        LOG_WARNING << "Dragged TabData is null";
        return;
    }
    if (m_DraggedTabData->getUiShowMode() == Utils::CommsUIDefs::ShownInWindow) {
        // The tab's window closes without ending the session; the tab joins once it is gone.
        CHECKED_CONNECT(m_DraggedTabData->getWindow(), &QObject::destroyed, this,
            &TabbedCommunicationsModel::onWindowClosedAfterAttach);
        emit m_DraggedTabData->closeWindow();
        // Returns without clearDrag, because onWindowClosedAfterAttach still needs the dragged tab
        // and its target.
        return;
    }
    moveToDropTarget();
    clearDrag();
}

void TabbedCommunicationsModel::onWindowClosedAfterAttach()
{
    if (m_DraggedTabData) {
        // The mode is set first: the move below works only on a tab that already has a row.
        m_DraggedTabData->setUiShowMode(Utils::CommsUIDefs::ShownInTab);
        moveToDropTarget();
    }
    clearDrag();
}

// Without a target the tab goes to the end, whatever m_MoveBefore says.
void TabbedCommunicationsModel::moveToDropTarget()
{
    if (!m_MoveBefore && m_DragTargetTabData)
        moveAfter(m_DraggedTabData, m_DragTargetTabData);
    else
        moveBefore(m_DraggedTabData, m_DragTargetTabData);
}

// m_MoveBefore may keep its old value, as it matters only with a target and is set together with
// the next one.
void TabbedCommunicationsModel::clearDrag()
{
    m_DraggedTabData = nullptr;
    m_DragTargetTabData = nullptr;
}

void TabbedCommunicationsModel::onUiShowModeChanged()
{
    // sender() is null outside a signal delivery, so this slot can't be called directly.
    auto* tab = qobject_cast<Utils::TabData*>(sender());
    ASSERT_RETURN(tab);
    const int mode = tab->getUiShowMode();
    if (mode < 0)
        return;
    if (mode == Utils::CommsUIDefs::ShownInTab) {
        // The tab enters at the left end and becomes current before commsTabAttached goes out, so
        // receivers can already find its row.
        addTab(tab, 0);
        if (auto* uiData = qobject_cast<Utils::CommunicationSessionUiData*>(tab))
            emit commsTabAttached(uiData);
    } else {
        removeTab(tab);
    }
}

} // namespace Models
