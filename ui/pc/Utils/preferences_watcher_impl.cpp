/*
 * Merges a burst of setting writes: changed() sets a mark and queues a check, and the check that
 * finds the mark clears it and emits.
 */
#include "Utils/preferences_watcher_impl.h"

#include "Utils/app_logging.h"

#include <QDebug>

namespace Preferences {

WatcherImpl::WatcherImpl(QObject* parent)
    : Watcher(parent)
{
    CHECKED_CONNECT(this, &WatcherImpl::scheduleChanged, this, &WatcherImpl::scheduledChange, Qt::QueuedConnection);
}

void WatcherImpl::changed()
{
    qDebug() << "settings updated";
    m_Pending = true;
    emit scheduleChanged();
}

void WatcherImpl::qualityDetectionEnabled()
{
    qDebug() << "Quality Detection Enabled";
    emit dynamicProfileEnabled();
}

void WatcherImpl::scheduledChange()
{
    // Three writes in a row queue three checks; the second and third end here.
    if (!m_Pending)
        return;
    m_Pending = false;
    emit preferencesChanged(true);
}

} // namespace Preferences
