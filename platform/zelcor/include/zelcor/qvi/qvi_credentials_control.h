#pragma once
// The web-services interface's watch over the user's password: whether an expiry reminder is
// pending, how many days are left, when the user last put the reminder off, and the answer to a
// password change.

#include "zelcor/qvi/qvi_error_info.h"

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
    // The server reports the password expiring in `daysLeft` days (0 or less: expired):
    // notifyCredentialsExpiry follows.
    void setExpiryNotification(int daysLeft);
    int expiryDaysLeft() const { return m_ExpiryDaysLeft; }
    // Days left while a reminder is pending; -1 when none is.
    int getDaysToPasswordExpiry() const { return m_ExpiryNotificationPending ? m_ExpiryDaysLeft : -1; }
    QDateTime notificationCancelledAt() const { return m_CancelledAt; }
    // The answer to a password change: passwordChangeResult follows, and a successful change
    // removes the reminder.
    void reportPasswordChange(bool succeeded, const Zelcor::Qvi::QviErrorInfo& error);

public slots:
    void storeNotificationCancelledTimeStamp();

signals:
    void notifyCredentialsExpiry();
    // The reminder is gone (the password was changed, or the user dismissed it); emitting it
    // clears the pending reminder.
    void removeExpiryNotification();
    void passwordChangeResult(bool succeeded, const Zelcor::Qvi::QviErrorInfo& error);
    // The user asked to change the password (the client shows its password dialog).
    void credentialsUpdateNeeded(int daysLeft, bool onlyNotify);

private:
    void clearExpiryNotification();

    bool m_ExpiryNotificationPending = false;
    int m_ExpiryDaysLeft = 0;
    QDateTime m_CancelledAt;
};

} // namespace Qvi
} // namespace Zelcor
