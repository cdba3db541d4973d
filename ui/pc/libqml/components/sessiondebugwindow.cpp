/*
 * Publishes a borrowed item model to the debug document and forwards the document's button presses
 * to the sub-session they name. The model can be swapped or die at any time; setModel() handles
 * both and tells QML through modelChanged.
 */
#include "libqml/components/sessiondebugwindow.h"

#include "Utils/app_logging.h"
#include "zelcor/sessions/sub_session.h"

namespace QML {

SessionDebugWindow::SessionDebugWindow(QWindow* parent)
    : Window(false, true, parent)
{
    setTitle(tr("Session Debug"));
    // The document offers a switch for each forced IP version setting published here; this
    // build has none, so the switches stay hidden.
    setContextProperty(QStringLiteral("forceIPv4Setting"), nullptr);
    setContextProperty(QStringLiteral("forceIPv6Setting"), nullptr);
}

void SessionDebugWindow::setModel(QAbstractItemModel* model)
{
    if (model == m_Model)
        return;
    // Without this, the later death of the old model would still call setModel(0) and clear its
    // successor.
    if (m_Model)
        disconnect(m_Model, nullptr, this, nullptr);
    m_Model = model;
    if (m_Model)
        CHECKED_CONNECT(m_Model, &QObject::destroyed, this, [=]() { setModel(0); });
    emit modelChanged(model);
}

void SessionDebugWindow::startSubSession(QObject* subSession)
{
    // QML passes a plain QObject; the cast gives null for any other type, hence the check before
    // the call.
    auto* sub = qobject_cast<Zelcor::Sessions::SubSession*>(subSession);
    ASSERT_RETURN(sub);
    sub->start();
}

void SessionDebugWindow::stopSubSession(QObject* subSession)
{
    auto* sub = qobject_cast<Zelcor::Sessions::SubSession*>(subSession);
    ASSERT_RETURN(sub);
    sub->stop();
}

void SessionDebugWindow::updateServiceDiscoveryRecordTypes(QObject* subSession)
{
    auto* sub = qobject_cast<Zelcor::Sessions::SubSession*>(subSession);
    ASSERT_RETURN(sub);
    sub->updateServiceDiscoveryRecordTypes();
}

QSize SessionDebugWindow::minimumWindowSize()
{
    return QSize(745, 100);
}

} // namespace QML
