#include "libqml/components/presence_request_dialog.h"

namespace QML {

PresenceRequestDialog::PresenceRequestDialog(
    Zelcor::Sessions::SessionManagerBase* session, QAbstractItemModel* model, bool alwaysOnTop)
    : Window(alwaysOnTop, true, nullptr)
    , m_Session(session)
    , m_Model(model)
{ }

} // namespace QML
