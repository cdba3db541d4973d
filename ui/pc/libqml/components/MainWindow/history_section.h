#pragma once
// The main window's history: the session's timeline, the filter of the tab shown, the tabs, the
// list and its selection, and deleting the selected voicemail messages after asking.

#include <QObject>
#include <QPointer>

class QItemSelectionModel;
class QSortFilterProxyModel;

namespace Models {
class TimeLineTabsModel;
}
namespace Providers {
class Factory;
}
namespace Utils {
class TimelineSelectionHandler;
class TimelineUiHelper;
} // namespace Utils
namespace Zelcor {
namespace Models {
class SelectionHandler;
class Timeline;
class TimelineFilter;
} // namespace Models
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class HistorySection : public QObject
{
    Q_OBJECT

public:
    // The session may be null (an empty history); the factory gives the media helper and whether
    // the boxes stay on top.
    HistorySection(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory, QObject* parent);

    Zelcor::Models::Timeline* timeline() const { return m_Timeline; }
    // The list the scene shows: the filtered timeline, empty until the first filter is set.
    Zelcor::Models::SelectionHandler* listModel() const { return m_ListModel; }
    QItemSelectionModel* selectionModel() const { return m_SelectionModel; }
    Utils::TimelineSelectionHandler* selectionHandler() const { return m_SelectionHandler; }
    Models::TimeLineTabsModel* tabsModel() const { return m_TabsModel; }
    QSortFilterProxyModel* sortedTabs() const { return m_SortedTabs; }
    int filter() const { return m_Filter; }

    // The history opens on the first tab when it shows calls or voicemail; the other tabs wait
    // until the user picks one.
    void openOnFirstTab();
    // Every call filter asks for the call logs again; leaving the calls while the call history is
    // on screen marks them seen. The filter changes only when the type does.
    void setFilter(int type, bool callHistoryShown);
    void setFilterOfTab(int index, bool callHistoryShown);
    // The calls of the history count as seen now.
    void markCallsSeen();

    // Asks about the selected messages; the box keeps their ids, so a selection changed while it
    // is open deletes nothing else.
    void deleteSelectedVoiceMails();
    // The messages a confirmation box asked about.
    void deleteVoiceMailsAskedBy(const QObject* box);
    void showDeleteFailed();
    void showReadStateFailed();

signals:
    void filterChanged();
    void fetchCallLogs();

private:
    bool boxesOnTop() const;

    Providers::Factory* m_Factory = nullptr;
    Zelcor::Models::Timeline* m_Timeline = nullptr;
    Zelcor::Models::TimelineFilter* m_TimelineFilter = nullptr;
    // Only with visual voicemail, whose failures it reports.
    Utils::TimelineUiHelper* m_UiHelper = nullptr;
    Models::TimeLineTabsModel* m_TabsModel = nullptr;
    QSortFilterProxyModel* m_SortedTabs = nullptr;
    Zelcor::Models::SelectionHandler* m_ListModel = nullptr;
    QItemSelectionModel* m_SelectionModel = nullptr;
    Utils::TimelineSelectionHandler* m_SelectionHandler = nullptr;
    int m_Filter = 0;
};

} // namespace QML
