#pragma once
// The "Availability Request" window over the pending presence-subscription requests; it shows
// itself when requests arrive.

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
    // model may be null while the session keeps no requests; then the window never shows.
    PresenceRequestDialog(Zelcor::Sessions::SessionManagerBase* session, QAbstractItemModel* model, bool alwaysOnTop);

    QAbstractItemModel* model() const { return m_Model.data(); }

private slots:
    void onRequestsArrived();

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    QPointer<QAbstractItemModel> m_Model;
};

} // namespace QML
