#pragma once
// The "New Add-ins" window over the add-in controller's add-ins model.

#include "libqml/window/qml_window.h"

#include <QAbstractItemModel>
#include <QPointer>

namespace QML {

class ConnectorNotification : public Window
{
    Q_OBJECT
public:
    ConnectorNotification(QAbstractItemModel* model, QWindow* parent);

private:
    QPointer<QAbstractItemModel> m_Model;
};

} // namespace QML
