// MainWindow: deleting the selected voicemail messages (after asking), the history's tabs and the
// rooms list's refresh.

#include "libqml/components/main_window.h"

#include "Dialogs/message_window.h"
#include "Models/timeline_tabs_model.h"
#include "Providers/provider_factory.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/app_logging.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/timeline.h"
#include "zelcor/models/timeline_entry.h"

namespace QML {

namespace {

// The box carries the ids it asks about, so each open box deletes its own messages.
const char* const entryIdsProperty = "entryIds";

} // namespace

void MainWindow::deleteVoiceMails()
{
    const QList<QObject*> selected
        = m_TimelineSelectionHandler ? m_TimelineSelectionHandler->selection() : QList<QObject*>();
    if (selected.isEmpty())
        return;
    QStringList ids;
    for (QObject* object : selected)
        if (const auto* entry = qobject_cast<const Zelcor::Models::TimelineEntry*>(object))
            ids.append(entry->id());

    const QString text = selected.size() == 1 ? tr("Are you sure you want to delete this message?")
                                              : tr("Are you sure you want to delete these messages?");
    const bool onTop = m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::showMessage(
        tr("Confirm Deletion"), text, onTop, QDialogButtonBox::Yes | QDialogButtonBox::No, false, false);
    box->setProperty(entryIdsProperty, ids);
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this, &MainWindow::deleteVoicemailsConfirmed);
}

void MainWindow::deleteVoicemailsConfirmed()
{
    const auto* box = qobject_cast<const Dialogs::MessageWindow*>(sender());
    if (!box || !m_TimelineModel)
        return;
    const QStringList ids = box->property(entryIdsProperty).toStringList();
    for (const QString& id : ids)
        m_TimelineModel->deleteVoiceMail(id);
}

void MainWindow::handleVoicemailDeleteKeyAction(int key)
{
    if (key == Qt::Key_Delete)
        deleteVoiceMails();
}

void MainWindow::setFilterForTimelineTab(int index)
{
    if (m_TimelineTabsModel)
        setTimelineFilter(m_TimelineTabsModel->filterTypeAt(index));
}

void MainWindow::clearAndFetchRooms()
{
    if (m_ActiveView == QLatin1String("roomsView") && m_ChatRoomsFilter)
        m_ChatRoomsFilter->clearAndFetchRooms();
}

} // namespace QML
