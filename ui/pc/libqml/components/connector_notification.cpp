#include "libqml/components/connector_notification.h"

namespace QML {

ConnectorNotification::ConnectorNotification(QAbstractItemModel* model, QWindow* parent)
    : Window(true, true, parent)
    , m_Model(model)
{ }

} // namespace QML
