#pragma once
// The web-services interface's watch over the user's password: whether an expiry reminder is
// pending, and when the user last put it off.

#include <QDateTime>
#include <QObject>

namespace Zelcor {
namespace Qvi {

class QviCredentialsControl : public QObject
{
    Q_OBJECT
public:
    explicit QviCredentialsControl(QObject* parent = nullptr);

    bool hasExpiryNotification() const { return m_ExpiryNotificationPending; }
    void setExpiryNotification(int daysLeft);
    int expiryDaysLeft() const { return m_ExpiryDaysLeft; }
    QDateTime notificationCancelledAt() const { return m_CancelledAt; }

public slots:
    void storeNotificationCancelledTimeStamp();
    void removeExpiryNotification();

private:
    bool m_ExpiryNotificationPending = false;
    int m_ExpiryDaysLeft = 0;
    QDateTime m_CancelledAt;
};

} // namespace Qvi
} // namespace Zelcor
