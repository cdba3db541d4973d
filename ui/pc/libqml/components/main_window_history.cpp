// MainWindow: the history's filter and tabs and voicemail deletion (kept by HistorySection), and
// the rooms list's refresh.

#include "libqml/components/main_window.h"

#include "Dialogs/message_window.h"
#include "Models/timeline_tabs_model.h"
#include "libqml/components/MainWindow/history_section.h"
#include "zelcor/models/chat_rooms_model.h"

#include <QSortFilterProxyModel>

namespace QML {

// Whether the call history is the active view is passed along, since the history section cannot
// see the view switcher through this call.
void MainWindow::setTimelineFilter(int type)
{
    m_History->setFilter(type, m_Views->isActive(ViewSwitcher::CallHistory));
}

void MainWindow::setFilterForTimelineTab(int index)
{
    m_History->setFilterOfTab(index, m_Views->isActive(ViewSwitcher::CallHistory));
}

QAbstractItemModel* MainWindow::timelineTabsSorted() const
{
    return m_History->sortedTabs();
}

QAbstractItemModel* MainWindow::timelineTabsModel() const
{
    return m_History->tabsModel();
}

// The request is identified by the message window that sent the signal. Called any other way, the
// section receives null.
void MainWindow::deleteVoicemailsConfirmed()
{
    m_History->deleteVoiceMailsAskedBy(qobject_cast<const Dialogs::MessageWindow*>(sender()));
}

void MainWindow::clearAndFetchRooms()
{
    // Rooms are refreshed only while their view is showing; in another view the call does nothing,
    // and nothing is queued for later.
    if (m_Views->isActive(ViewSwitcher::Rooms) && m_ChatRoomsFilter)
        m_ChatRoomsFilter->clearAndFetchRooms();
}

} // namespace QML
