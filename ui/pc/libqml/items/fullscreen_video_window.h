#pragma once
// The full-screen window of a video voicemail: plays the entry's media from the entry's position
// and writes the position back when it is left.

#include "libqml/window/qml_window.h"
#include "zelcor/models/timeline_entry_voice_mail.h"

#include <QPointer>
#include <QUrl>

namespace QML {

class FullScreenVideoWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QUrl mediaSource READ mediaSource NOTIFY mediaSourceChanged)
    Q_PROPERTY(qlonglong mediaPosition READ mediaPosition NOTIFY mediaPositionChanged)
public:
    FullScreenVideoWindow();
    ~FullScreenVideoWindow() override;

    QUrl mediaSource() const;
    qlonglong mediaPosition() const;

    void setVoiceMailEntry(Zelcor::Models::TimelineEntryVoiceMail* entry);
    Zelcor::Models::TimelineEntryVoiceMail* voiceMailEntry() const { return m_Entry.data(); }

signals:
    void exitFullScreen(bool continuePlayback, bool mediaAtEnd);
    void playMedia();
    void mediaSourceChanged(QUrl mediaSource);
    void mediaPositionChanged(qlonglong mediaPosition);

public slots:
    void enterFullScreen(bool continuePlayback);
    void exitFullScreenAndHide(bool continuePlayback, bool mediaAtEnd);
    void setMediaPosition(qlonglong position);
    void entryMediaPathChanged();

protected:
    QSize minimumWindowSize() override { return QSize(300, 200); }

private:
    // Not owned: the history model owns its entries.
    QPointer<Zelcor::Models::TimelineEntryVoiceMail> m_Entry;
};

} // namespace QML
