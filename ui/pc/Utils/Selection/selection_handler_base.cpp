/*
 * Keeps a list model and its selection model in step for clicks, ranges and keyboard moves. Clicks
 * and the keyboard searches end in select(), which records the modifiers, changes the selection
 * and then usually moves the current row, the anchor for later ranges. The searches consult the
 * subclass's isSelectable() first, whereas select() itself does not. Reading goes the other way:
 * selection() turns selected indexes into objects through the subclass's objectRole().
 */
#include "Utils/Selection/selection_handler_base.h"

#include "Utils/app_logging.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>

namespace Utils {

SelectionHandlerBase::SelectionHandlerBase(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : QObject(parent)
    , m_Model(model)
    , m_SelectionModel(selectionModel)
{
    // Removed rows would leave stale objects in the selection: any removal drops all of it.
    CHECKED_CONNECT(
        m_Model, &QAbstractItemModel::rowsAboutToBeRemoved, m_SelectionModel, &QItemSelectionModel::clearSelection);
    // Listening to the selection model reports every change of the current row, whether it was
    // made through this class or directly on the selection model.
    CHECKED_CONNECT(
        m_SelectionModel, &QItemSelectionModel::currentChanged, this, &SelectionHandlerBase::currentIndexChanged);
}

void SelectionHandlerBase::select(int index, int modifiers)
{
    m_LastModifiers = static_cast<unsigned int>(modifiers);
    ASSERT_RETURN(m_Model && m_SelectionModel);
    const bool control = (m_LastModifiers & Qt::ControlModifier) != 0;
    const bool shift = (m_LastModifiers & Qt::ShiftModifier) != 0;
    const QModelIndex target = m_Model->index(index, 0);

    if (shift) {
        const QModelIndex current = m_SelectionModel->currentIndex();
        // Without a current row the range starts at row 0: a first Shift-click on row 3 covers
        // rows 0 to 3.
        const QModelIndex anchor = current.isValid() ? current : m_Model->index(0, 0);
        const bool anchorFirst = anchor.row() <= target.row();
        // QItemSelection takes the top index first, so the ends are swapped when the click lies
        // above the anchor: anchor 5 and target 2 give the range 2 to 5.
        const QItemSelection range(anchorFirst ? anchor : target, anchorFirst ? target : anchor);
        // With Ctrl held as well, the range is added to the present selection instead of replacing
        // it.
        m_SelectionModel->select(range, control ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
        // The current row stays at the anchor so that further Shift-clicks extend from it.
        if (m_SelectionModel->selection().indexes().size() == 1)
            m_SelectionModel->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        return;
    }
    if (control) {
        m_SelectionModel->select(
            target, m_SelectionModel->isSelected(target) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select);
    } else {
        m_SelectionModel->select(target, QItemSelectionModel::ClearAndSelect);
    }
    // NoUpdate moves the current row without touching the selection just made. A row that Ctrl has
    // deselected still becomes current, and so the anchor of the next Shift-click.
    m_SelectionModel->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
}

void SelectionHandlerBase::clearSelection()
{
    ASSERT_RETURN(m_SelectionModel);
    // Unlike the clearSelection() used on row removal, clear() also resets the current index, so
    // currentIndex() returns -1 afterwards.
    m_SelectionModel->clear();
}

// Objects come in the order of selectedIndexes(), which Qt does not sort, so callers must not rely
// on row order. An object shown in several selected rows is listed once.
QList<QObject*> SelectionHandlerBase::selection() const
{
    QList<QObject*> objects;
    if (!m_SelectionModel)
        return objects;
    const int role = objectRole();
    for (const QModelIndex& index : m_SelectionModel->selectedIndexes()) {
        if (index.data(RowKindRole).toInt() == 0)
            continue;
        QObject* object = index.data(role).value<QObject*>();
        if (object && !objects.contains(object))
            objects.append(object);
    }
    return objects;
}

int SelectionHandlerBase::currentIndex() const
{
    if (!m_SelectionModel)
        return -1;
    const QModelIndex current = m_SelectionModel->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SelectionHandlerBase::setCurrentIndex(int row)
{
    ASSERT_RETURN(m_Model && m_SelectionModel);
    const QModelIndex index = m_Model->index(row, 0);
    if (!index.isValid() || row < 0 || row >= m_Model->rowCount() || !(m_Model->flags(index) & Qt::ItemIsSelectable))
        return;
    // Going straight to the selection model leaves m_LastModifiers as the last select() call set
    // it.
    m_SelectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void SelectionHandlerBase::moveCurrentIndex(bool up)
{
    if (!m_Model || m_Model->rowCount() == 0)
        return;
    const int rows = m_Model->rowCount();
    const int step = up ? -1 : 1;
    int row = currentIndex() < 0 ? 0 : currentIndex();
    // Rows that fail the test are stepped over: from row 2 going down, with row 3 not selectable,
    // row 4 is selected. If the loop runs off either end, the selection stays as it was.
    for (row += step; row >= 0 && row < rows; row += step) {
        if (isSelectable(m_Model->index(row, 0))) {
            select(row, 0);
            return;
        }
    }
}

bool SelectionHandlerBase::selectSoleRow()
{
    if (!m_Model || !m_SelectionModel)
        return false;
    // An existing selection counts as success, even when it spans several rows.
    if (m_SelectionModel->hasSelection())
        return true;
    // One object may stand in several rows (a contact in two groups); it is still one result.
    int first = -1;
    const QObject* sole = nullptr;
    const int rows = m_Model->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_Model->index(row, 0);
        const QObject* object = isSelectable(index) ? index.data(objectRole()).value<QObject*>() : nullptr;
        // Only a second, different object ends the search: rows A, A select the first A, while A,
        // B return false and select nothing.
        if (!object || object == sole)
            continue;
        if (sole)
            return false;
        sole = object;
        first = row;
    }
    if (!sole)
        return false;
    select(first, 0);
    return true;
}

void SelectionHandlerBase::selectFirst()
{
    if (!m_Model)
        return;
    const int rows = m_Model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (isSelectable(m_Model->index(row, 0))) {
            select(row, 0);
            return;
        }
    }
}

} // namespace Utils
