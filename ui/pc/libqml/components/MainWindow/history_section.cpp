/*
 * Sets up the timeline of the main window's history with its media, call, tab and selection
 * helpers, and deletes voicemail messages once the user has agreed. Entries flow from the timeline
 * through a type filter, built on first use, into the list model, and the deletion reads the
 * selection made on that list. A tab only supplies a filter type; setFilter then decides whether
 * call logs are fetched, calls are marked seen and the filter is reset. Deletion has two halves
 * joined by the confirmation box, which holds the message ids between the question and the answer.
 */
#include "libqml/components/MainWindow/history_section.h"

#include "Dialogs/message_window.h"
#include "Models/timeline_tabs_model.h"
#include "Providers/media_audio_helper.h"
#include "Providers/provider_factory.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/timeline_ui_helper.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/models/timeline.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/models/timeline_filter.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QDateTime>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
using Zelcor::Models::Timeline;
using Zelcor::Models::TimelineFilter;

// Item type of the core selection handler for history entries.
constexpr int TimelineItem = 4;

// The box carries the ids it asks about, so each open box deletes its own messages.
const char* const entryIdsProperty = "entryIds";

// A null configuration reads as every flag off, so a section without a session is built with chat
// and visual voicemail disabled.
bool configFlag(const Zelcor::Configuration::Config* config, int id)
{
    return config && config->value(id).toBool();
}

} // namespace

HistorySection::HistorySection(
    Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory, QObject* parent)
    : QObject(parent)
    , m_Factory(factory)
{
    const Zelcor::Configuration::Config* config = session ? session->config() : nullptr;
    // The level is 0 without visual voicemail, 1 with it and 2 with the full kind. The first flag
    // decides: with VisualVoicemailEnabled off and FullVisualVoicemail on, the result is still 0.
    const int visualVoicemail = !configFlag(config, Ids::VisualVoicemailEnabled) ? 0
        : configFlag(config, Ids::FullVisualVoicemail)                           ? 2
                                                                                 : 1;
    m_Timeline = new Timeline(session,
        session ? session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(),
        visualVoicemail, configFlag(config, Ids::ChatEnabled), this);
    if (Providers::MediaAudioHelper* audio = m_Factory ? m_Factory->getMediaAudioHelper() : nullptr) {
        CHECKED_CONNECT(
            audio, &Providers::MediaAudioHelper::systemMuteChanged, m_Timeline, &Timeline::mediaMuteChanged);
        CHECKED_CONNECT(
            audio, &Providers::MediaAudioHelper::systemVolumeChanged, m_Timeline, &Timeline::mediaVolumeChanged);
    }
    if (Zelcor::MediaEngine::CallController* calls = session ? session->callController() : nullptr) {
        // A voicemail playing in the history stops when a call starts.
        CHECKED_CONNECT(
            calls, &Zelcor::MediaEngine::CallControllerBase::outgoingCall, m_Timeline, &Timeline::pauseMedia);
        CHECKED_CONNECT(
            calls, &Zelcor::MediaEngine::CallControllerBase::incomingCall, m_Timeline, &Timeline::pauseMedia);
    }
    if (configFlag(config, Ids::VisualVoicemailEnabled))
        m_UiHelper = new Utils::TimelineUiHelper(this);

    m_TabsModel = new Models::TimeLineTabsModel(config, this);
    m_SortedTabs = new QSortFilterProxyModel(this);
    m_SortedTabs->setSourceModel(m_TabsModel);
    m_SortedTabs->setSortRole(Models::TimeLineTabsModel::OrderRole);
    m_SortedTabs->sort(0, Qt::AscendingOrder);

    // The order matters: the selection model needs the list model, and the selection handler needs
    // both. The list model gets its selection model last and has no source until setFilter gives
    // it one.
    m_ListModel = new Zelcor::Models::SelectionHandler(nullptr, TimelineItem, this);
    m_SelectionModel = new QItemSelectionModel(m_ListModel, this);
    m_SelectionHandler = new Utils::TimelineSelectionHandler(m_ListModel, m_SelectionModel, this);
    m_ListModel->setSelectionModel(m_SelectionModel);
}

void HistorySection::openOnFirstTab()
{
    // With no tabs, -1 stands for "no type" and no filter is set. False is passed on because no
    // call history has been on screen yet that could count as seen.
    const int firstTab = m_TabsModel->rowCount() > 0 ? m_TabsModel->filterTypeAt(0) : -1;
    if (firstTab == TimelineFilter::Call || firstTab == TimelineFilter::VoiceMail)
        setFilter(firstTab, false);
}

void HistorySection::setFilter(int type, bool callHistoryShown)
{
    // This comes before the early return below, so picking the calls tab again still fetches the
    // logs. The other branch needs m_Filter to hold the type being left: going from Call to
    // VoiceMail with the call history shown marks the calls seen, while going from Call to Call
    // does not.
    if (type == TimelineFilter::Call)
        emit fetchCallLogs();
    else if (m_Filter == TimelineFilter::Call && callHistoryShown)
        markCallsSeen();
    // The filter object is tested too, because m_Filter starts at 0: a first request for type 0
    // would otherwise return without ever giving the list a source.
    if (type == m_Filter && m_TimelineFilter)
        return;
    m_Filter = type;
    // A directly connected listener already reads the new type from filter(), but the list is not
    // yet filtered by it; resetFilter runs last.
    emit filterChanged();
    if (!m_TimelineFilter) {
        m_TimelineFilter = new TimelineFilter(this);
        m_TimelineFilter->setSourceModel(m_Timeline);
        // The history list shows the filter from its first use on.
        m_ListModel->setSourceModel(m_TimelineFilter);
    }
    m_TimelineFilter->resetFilter(type);
}

void HistorySection::setFilterOfTab(int index, bool callHistoryShown)
{
    // The index is a row of the unsorted tabs model. A row taken from sortedTabs() must be mapped
    // to its source row first.
    setFilter(m_TabsModel->filterTypeAt(index), callHistoryShown);
}

void HistorySection::markCallsSeen()
{
    m_Timeline->setLastCallLogsVisitedTime(QDateTime::currentDateTime());
    m_Timeline->clearMissedCalls();
}

void HistorySection::deleteSelectedVoiceMails()
{
    const QList<QObject*> selected = m_SelectionHandler->selection();
    if (selected.isEmpty())
        return;
    QStringList ids;
    for (QObject* object : selected)
        if (const auto* entry = qobject_cast<const Zelcor::Models::TimelineEntry*>(object))
            ids.append(entry->id());

    // One selected object gives the singular question, two or more the plural.
    const QString text = selected.size() == 1 ? tr("Are you sure you want to delete this message?")
                                              : tr("Are you sure you want to delete these messages?");
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::showMessage(
        tr("Confirm Deletion"), text, boxesOnTop(), QDialogButtonBox::Yes | QDialogButtonBox::No, false, false);
    box->setProperty(entryIdsProperty, ids);
    // With this object as the context, the connection ends when the section is destroyed, even if
    // the box is still open.
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this, [this, box] { deleteVoiceMailsAskedBy(box); });
}

void HistorySection::deleteVoiceMailsAskedBy(const QObject* box)
{
    if (!box)
        return;
    // A box that never got the property yields an empty list, so nothing is deleted.
    const QStringList ids = box->property(entryIdsProperty).toStringList();
    for (const QString& id : ids)
        m_Timeline->deleteVoiceMail(id);
}

void HistorySection::showDeleteFailed()
{
    if (m_UiHelper)
        m_UiHelper->showDeleteFailedError(boxesOnTop());
}

void HistorySection::showReadStateFailed()
{
    if (m_UiHelper)
        m_UiHelper->showReadStateFailedError(boxesOnTop());
}

bool HistorySection::boxesOnTop() const
{
    return m_Factory && m_Factory->isWindowAlwaysOnTop();
}

} // namespace QML
