#pragma once
// What is known of one person's presence; here only the picture the person published.

#include <QObject>
#include <QPixmap>

namespace Zelcor {
namespace Presence {

class PresenceData : public QObject
{
    Q_OBJECT
public:
    explicit PresenceData(QObject* parent = nullptr);

    // The person's picture; null when none was published.
    QPixmap getAvatar() const { return m_Avatar; }
    void setAvatar(const QPixmap& avatar);

signals:
    void avatarChanged();

private:
    QPixmap m_Avatar;
};

} // namespace Presence
} // namespace Zelcor
