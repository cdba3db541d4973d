#pragma once
// The "Availability Request" window over the pending presence-subscription requests.

#include "libqml/window/qml_window.h"

#include <QAbstractItemModel>
#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class PresenceRequestDialog : public Window
{
    Q_OBJECT
public:
    PresenceRequestDialog(Zelcor::Sessions::SessionManagerBase* session, QAbstractItemModel* model, bool alwaysOnTop);

private:
    Zelcor::Sessions::SessionManagerBase* m_Session;
    QPointer<QAbstractItemModel> m_Model;
};

} // namespace QML
