/*
 * Wraps a full-screen window as a QML item: the entry is stored in the window, not here, and the
 * enter and exit signals pass between the two.
 */
#include "libqml/items/voicemail_video.h"

#include "Utils/app_logging.h"
#include "libqml/items/fullscreen_video_window.h"
#include "zelcor/models/timeline_entry_voice_mail.h"

namespace QML {

FullScreenVideo::FullScreenVideo(QQuickItem* parent)
    : QQuickItem(parent)
    , m_Window(new FullScreenVideoWindow())
{
    CHECKED_CONNECT(this, &FullScreenVideo::enterFullScreen, m_Window.data(), &FullScreenVideoWindow::enterFullScreen);
    CHECKED_CONNECT(m_Window.data(), &FullScreenVideoWindow::exitFullScreen, this, &FullScreenVideo::exitFullScreen);
}

FullScreenVideo::~FullScreenVideo()
{
    // Created with no parent, the window is deleted here; if it is already gone, the pointer is
    // null.
    delete m_Window.data();
}

QObject* FullScreenVideo::entry() const
{
    return m_Window ? m_Window->voiceMailEntry() : nullptr;
}

void FullScreenVideo::setEntry(QObject* entry)
{
    if (!m_Window)
        return;
    // An object of another type casts to null and so clears the entry.
    auto* voiceMail = qobject_cast<Zelcor::Models::TimelineEntryVoiceMail*>(entry);
    if (voiceMail == m_Window->voiceMailEntry())
        return;
    m_Window->setVoiceMailEntry(voiceMail);
    emit entryChanged(voiceMail);
}

} // namespace QML
