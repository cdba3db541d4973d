#pragma once
// Counts of missed chats, missed calls and unread voicemail from the session's timeline, for the
// badges of the main window's history buttons, and the "badge" image provider that draws the
// warning triangle of a badge.

#include <QObject>
#include <QPointer>
#include <QQuickImageProvider>

namespace Zelcor {
namespace Models {
class Timeline;
}
} // namespace Zelcor

namespace Utils {

class BadgeHandler : public QObject, public QQuickImageProvider
{
    Q_OBJECT
    Q_PROPERTY(int badgeCount READ badgeCount NOTIFY badgeCountChanged)
    Q_PROPERTY(int missedChatCount READ missedChatCount NOTIFY missedChatCountChanged)
    Q_PROPERTY(int missedCallCount READ missedCallCount NOTIFY missedCallCountChanged)
    Q_PROPERTY(int voicemailCount READ voicemailCount NOTIFY voiceMailCountChanged)
public:
    // Without a timeline every count stays 0.
    BadgeHandler(
        Zelcor::Models::Timeline* timelineModel, QQmlImageProviderBase::ImageType type, QObject* parent = nullptr);
    ~BadgeHandler() override;

    int badgeCount() const { return m_MissedChatCount + m_MissedCallCount + m_VoiceMailCount; }
    int missedChatCount() const { return m_MissedChatCount; }
    int missedCallCount() const { return m_MissedCallCount; }
    int voicemailCount() const { return m_VoiceMailCount; }

    // "infoBadge" and "infoBadgeActive": a red triangle on transparency.
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

signals:
    void badgeCountChanged();
    void missedChatCountChanged();
    void missedCallCountChanged();
    void voiceMailCountChanged();

public slots:
    void onMissedChatCountChanged();
    void onMissedCallCountChanged();
    void onNewVoiceMailCountChanged();

private:
    int m_MissedChatCount = 0;
    int m_MissedCallCount = 0;
    int m_VoiceMailCount = 0;
};

} // namespace Utils
