#pragma once
// One voicemail entry of the history timeline: its read state and its playback. Asking to mark it
// read or unread goes to the server through the timeline; the entry changes when the server says so.

#include "zelcor/models/timeline_entry.h"

namespace Zelcor {
namespace Models {

class TimelineEntryVoiceMail : public TimelineEntry
{
    Q_OBJECT
public:
    // Playback states; 9 is playing.
    enum MediaState { MediaStopped = 0, MediaPlaying = 9, MediaPaused = 10 };
    Q_ENUM(MediaState)

    explicit TimelineEntryVoiceMail(QObject* parent = nullptr);
    TimelineEntryVoiceMail(int subType, QObject* parent);

    bool isRead() const { return !hasNewComms(); }
    int getMediaState() const { return m_MediaState; }

public slots:
    void voiceMailRead();
    void voiceMailUnRead();
    void playMedia();
    void pauseMedia();
    // Shows a fax in the viewer, or stores the message where the user chooses; the timeline
    // carries both out (mediaRequested).
    void openFaxMessage();
    void saveMedia();

signals:
    void readStateRequested(bool read);
    void mediaStateChanged(int state);
    // "open fax" or "save".
    void mediaRequested(const QString& what);

private:
    void setMediaState(int state);

    int m_MediaState = MediaStopped;
};

} // namespace Models
} // namespace Zelcor
