/*
 * Lists calendar events and drops those that have ended. setEvents() swaps in a new set, which the
 * model owns from then on, and starts a timer; its ticks run checkTiming(), which updates the
 * remaining events and removes ended ones. Nothing is timed before the first setEvents().
 */
#include "zelcor/models/calendar_event_model.h"

#include "zelcor/services/calendar_event.h"

#include <utility>

namespace Zelcor {
namespace Models {

CalendarEventModel::CalendarEventModel(QObject* parent)
    : QAbstractListModel(parent)
{
    m_Timing.setInterval(TimingCheckMs);
    connect(&m_Timing, &QTimer::timeout, this, &CalendarEventModel::checkTiming);
}

int CalendarEventModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Events.size();
}

QVariant CalendarEventModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    Services::CalendarEvent* event = m_Events.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return event->summary();
    case EventRole:
        return QVariant::fromValue(static_cast<QObject*>(event));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CalendarEventModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { EventRole, "event" } };
}

Services::CalendarEvent* CalendarEventModel::eventAt(int row) const
{
    return row >= 0 && row < m_Events.size() ? m_Events.at(row) : nullptr;
}

void CalendarEventModel::setEvents(const QList<Services::CalendarEvent*>& events)
{
    if (!m_Events.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_Events.size() - 1);
        // The list is emptied before the events are deleted, so code run by their deletion finds
        // no dangling entries in it. The events passed in must be other objects than those held so
        // far.
        qDeleteAll(std::exchange(m_Events, {}));
        endRemoveRows();
        emit countChanged();
    }
    QList<Services::CalendarEvent*> current;
    for (Services::CalendarEvent* event : events) {
        event->setParent(this);
        if (event->hasEnded())
            delete event;
        else
            current.append(event);
    }
    if (!current.isEmpty()) {
        beginInsertRows(QModelIndex(), m_Events.size(), m_Events.size() + current.size() - 1);
        m_Events.append(current);
        endInsertRows();
        emit countChanged();
    }
    // readyChanged is sent once, after the first set, even if that set is empty.
    if (!m_Ready) {
        m_Ready = true;
        emit readyChanged();
    }
    m_Timing.start();
}

bool CalendarEventModel::joinFirstAvailableMeeting()
{
    // The first event that joins ends the search; events with a default generated contact are
    // passed over without being asked.
    for (Services::CalendarEvent* event : qAsConst(m_Events)) {
        if (!event->defaultGeneratedContact() && event->joinIfReadyToJoin())
            return true;
    }
    return false;
}

void CalendarEventModel::checkTiming()
{
    // Going backwards keeps the rows still to be visited at their numbers when one is removed.
    for (int row = m_Events.size() - 1; row >= 0; --row) {
        Services::CalendarEvent* event = m_Events.at(row);
        if (!event->hasEnded()) {
            event->updateTiming();
            continue;
        }
        beginRemoveRows(QModelIndex(), row, row);
        m_Events.removeAt(row);
        endRemoveRows();
        // deleteLater() keeps the event alive until the event loop runs again, after views have
        // heard of the removal.
        event->deleteLater();
        emit countChanged();
    }
}

} // namespace Models
} // namespace Zelcor
