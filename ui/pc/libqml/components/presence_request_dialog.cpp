#include "libqml/components/presence_request_dialog.h"

#include "Utils/app_logging.h"
#include "zelcor/sessions/session_manager_base.h"

namespace QML {

PresenceRequestDialog::PresenceRequestDialog(
    Zelcor::Sessions::SessionManagerBase* session, QAbstractItemModel* model, bool alwaysOnTop)
    : Window(alwaysOnTop, true, nullptr)
    , m_Session(session)
    , m_Model(model)
{
    setObjectName(QStringLiteral("presenceRequestDialog"));
    setTitle(tr("Availability Request"));
    if (m_Model) {
        CHECKED_CONNECT(
            m_Model.data(), &QAbstractItemModel::rowsInserted, this, &PresenceRequestDialog::onRequestsArrived);
    } else {
        LOG_DEBUG << "The session keeps no availability requests";
    }
}

void PresenceRequestDialog::onRequestsArrived()
{
    if (!isVisible())
        showAndActivate();
}

} // namespace QML
