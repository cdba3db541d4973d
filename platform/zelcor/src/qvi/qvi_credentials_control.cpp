/*
 * Tracks whether a reminder about an expiring password is pending, and passes on the outcome of
 * password changes. setExpiryNotification raises the reminder; a successful change or anyone
 * emitting removeExpiryNotification takes it down. Putting the reminder off only stores the time
 * and leaves it pending.
 */
#include "zelcor/qvi/qvi_credentials_control.h"

#include "zelcor/setting/settings.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Qvi {

QviCredentialsControl::QviCredentialsControl(QObject* parent)
    : QObject(parent)
{
    // The object listens to its own signal, so the pending flag is cleared the same way whether
    // the signal is emitted here or from outside.
    connect(
        this, &QviCredentialsControl::removeExpiryNotification, this, &QviCredentialsControl::clearExpiryNotification);
}

void QviCredentialsControl::setExpiryNotification(int daysLeft)
{
    // Both fields are set before the signal, so listeners can read the days left.
    m_ExpiryNotificationPending = true;
    m_ExpiryDaysLeft = daysLeft;
    emit notifyCredentialsExpiry();
}

void QviCredentialsControl::reportPasswordChange(bool succeeded, const QviErrorInfo& error)
{
    // Sent before the result, so the reminder is already cleared when listeners hear that the
    // change succeeded. A failed change leaves it pending.
    if (succeeded && m_ExpiryNotificationPending)
        emit removeExpiryNotification();
    emit passwordChangeResult(succeeded, error);
}

void QviCredentialsControl::storeNotificationCancelledTimeStamp()
{
    m_CancelledAt = QDateTime::currentDateTimeUtc();
    // Kept with the user's settings, so the notice stays away for the rest of the day.
    Setting::Settings(Setting::SettingKey::User)
        .setValue(Setting::Keys::PasswordExpiryNoticeDismissedAt, m_CancelledAt.toMSecsSinceEpoch());
    ZELCOR_LOG_INFO << "Password expiry reminder put off at " << m_CancelledAt.toString(Qt::ISODate);
}

void QviCredentialsControl::clearExpiryNotification()
{
    m_ExpiryNotificationPending = false;
    ZELCOR_LOG_INFO << "Password expiry reminder removed";
}

} // namespace Qvi
} // namespace Zelcor
