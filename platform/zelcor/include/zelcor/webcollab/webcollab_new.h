#pragma once
// One web collaboration (screen share) of a session.

#include <QImage>
#include <QObject>
#include <QReadWriteLock>

namespace Zelcor {
namespace Webcollab {

class WebcollabNew : public QObject
{
    Q_OBJECT
public:
    // Where the share stands, as QML compares it.
    enum State { None = 0, Sharing = 1, SharePaused = 2, Error = 3, Reconnecting = 4, Joined = 5, ViewingShare = 6 };
    Q_ENUM(State)

    WebcollabNew(const QString& shareId, QObject* parent = nullptr);

    QString shareId() const { return m_ShareId; }
    // The latest picture of the shared content; null before the first one.
    QImage getSharePreview() const;
    void setSharePreview(const QImage& preview);

signals:
    void sharePreviewChanged();

private:
    QString m_ShareId;
    mutable QReadWriteLock m_Lock;
    QImage m_Preview;
};

} // namespace Webcollab
} // namespace Zelcor
