/*
 * Adds a media path and a playback position to the timeline's voicemail entry, each kept in a
 * field and announced by its own signal after every set.
 */
#pragma once
// A voicemail entry with media, as the history model hands it to the full-screen player.

#include "zelcor/models/timeline_entry_voice_mail.h"

class VoiceMailEntryFixture : public Zelcor::Models::TimelineEntryVoiceMail
{
    Q_OBJECT
public:
    using TimelineEntryVoiceMail::TimelineEntryVoiceMail;

    Q_INVOKABLE QString getMediaPath() const { return m_Path; }
    Q_INVOKABLE qlonglong getMediaPosition() const { return m_Position; }
    Q_INVOKABLE void setMediaPosition(qlonglong position)
    {
        // Stored before the signal, so a handler that reads the position back gets the new one. An
        // equal value is announced again.
        m_Position = position;
        emit mediaPositionChanged(position);
    }
    void setMediaPath(const QString& path)
    {
        m_Path = path;
        emit mediaPathChanged();
    }

signals:
    void mediaPathChanged();
    void mediaPositionChanged(qlonglong position);

private:
    QString m_Path;
    qlonglong m_Position = 0;
};
