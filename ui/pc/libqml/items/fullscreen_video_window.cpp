/*
 * Shows the media of one voicemail entry full screen and relays between the entry and QML. The
 * entry's path and position changes come in through its signals and go out as the window's own;
 * setMediaPosition carries a position back to the entry. With an entry set, enterFullScreen
 * republishes both values, shows the window and may ask for playback; exitFullScreenAndHide
 * reports how the window was left and hides it. Without an entry the source is empty and the
 * position 0.
 */
#include "libqml/items/fullscreen_video_window.h"

#include "Utils/app_logging.h"
#include "zelcor/models/timeline_entry_voice_mail.h"

#include <QTimer>

namespace QML {

namespace {
// Lets the window show before playback starts.
constexpr int PlayDelayMs = 50;
} // namespace

FullScreenVideoWindow::FullScreenVideoWindow()
    : Window(true, true, nullptr)
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    loadQML(QStringLiteral("qrc:/windows/MainWindow/History/VoiceMailFullScreenVideo.qml"), true);
}

FullScreenVideoWindow::~FullScreenVideoWindow() = default;

// The entry's media accessors are reached through its meta-object, so the window works with any
// voicemail entry that offers them.
QUrl FullScreenVideoWindow::mediaSource() const
{
    if (!m_Entry)
        return QUrl();
    QString path;
    // Only a direct call can bring back a return value; if it fails, the path stays empty and so
    // does the URL.
    if (!QMetaObject::invokeMethod(m_Entry.data(), "getMediaPath", Qt::DirectConnection, Q_RETURN_ARG(QString, path)))
        LOG_WARNING << "Voicemail entry has no media path";
    return QUrl::fromUserInput(path);
}

qlonglong FullScreenVideoWindow::mediaPosition() const
{
    if (!m_Entry)
        return 0;
    qlonglong position = 0;
    if (!QMetaObject::invokeMethod(
            m_Entry.data(), "getMediaPosition", Qt::DirectConnection, Q_RETURN_ARG(qlonglong, position)))
        LOG_WARNING << "Voicemail entry has no media position";
    return position;
}

void FullScreenVideoWindow::setVoiceMailEntry(Zelcor::Models::TimelineEntryVoiceMail* entry)
{
    if (entry == m_Entry.data())
        return;
    // Cuts the old entry's signals first, or its later changes would be reported as those of the
    // new one.
    if (m_Entry)
        disconnect(m_Entry.data(), nullptr, this, nullptr);
    m_Entry = entry;
    if (entry) {
        CHECKED_CONNECT(entry, SIGNAL(mediaPathChanged()), this, SLOT(entryMediaPathChanged()));
        CHECKED_CONNECT(entry, SIGNAL(mediaPositionChanged(qlonglong)), this, SIGNAL(mediaPositionChanged(qlonglong)));
    }
    emit mediaSourceChanged(mediaSource());
    emit mediaPositionChanged(mediaPosition());
}

void FullScreenVideoWindow::setMediaPosition(qlonglong position)
{
    if (!m_Entry)
        return;
    if (!QMetaObject::invokeMethod(
            m_Entry.data(), "setMediaPosition", Qt::DirectConnection, Q_ARG(qlonglong, position)))
        LOG_WARNING << "Voicemail entry takes no media position";
}

void FullScreenVideoWindow::entryMediaPathChanged()
{
    emit mediaSourceChanged(mediaSource());
}

void FullScreenVideoWindow::enterFullScreen(bool continuePlayback)
{
    emit mediaSourceChanged(mediaSource());
    emit mediaPositionChanged(mediaPosition());
    showFullScreen();
    if (continuePlayback)
        QTimer::singleShot(PlayDelayMs, Qt::CoarseTimer, this, &FullScreenVideoWindow::playMedia);
}

void FullScreenVideoWindow::exitFullScreenAndHide(bool continuePlayback, bool mediaAtEnd)
{
    // Sent before hiding, so directly connected receivers run while the window still shows.
    emit exitFullScreen(continuePlayback, mediaAtEnd);
    hide();
}

} // namespace QML
