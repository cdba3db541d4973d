#include "zelcor/qvi/qvi_credentials_control.h"

#include "zelcor_logging.h"

namespace Zelcor {
namespace Qvi {

QviCredentialsControl::QviCredentialsControl(QObject* parent)
    : QObject(parent)
{ }

void QviCredentialsControl::setExpiryNotification(int daysLeft)
{
    m_ExpiryNotificationPending = true;
    m_ExpiryDaysLeft = daysLeft;
}

void QviCredentialsControl::storeNotificationCancelledTimeStamp()
{
    m_CancelledAt = QDateTime::currentDateTimeUtc();
    ZELCOR_LOG_INFO << "Password expiry reminder put off at " << m_CancelledAt.toString(Qt::ISODate);
}

void QviCredentialsControl::removeExpiryNotification()
{
    m_ExpiryNotificationPending = false;
    ZELCOR_LOG_INFO << "Password expiry reminder removed";
}

} // namespace Qvi
} // namespace Zelcor
