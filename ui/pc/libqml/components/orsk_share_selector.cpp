/*
 * Ties the share window to a communication session it watches but does not own, and puts the
 * desktop effects back when the window closes. The session may vanish while the window is open, so
 * it is looked up and checked at each use.
 */
#include "libqml/components/orsk_share_selector.h"

#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/webcollab/webcollab_new.h"

namespace QML {

OrskShareSelector::OrskShareSelector(QObject* session, bool alwaysOnTop, QWindow* parent)
    : Window(alwaysOnTop, true, parent)
    , m_Session(session)
{
    // The guarded pointer is already null when destroyed is emitted, so a scene that rereads the
    // property on sessionDeleted gets null.
    if (session)
        CHECKED_CONNECT(session, &QObject::destroyed, this, &OrskShareSelector::sessionDeleted);
    // The base keeps the window on top when asked or when the user keeps every window on top.
    setFlags(flags() & ~Qt::WindowMinimizeButtonHint);
    setWindowTitle(tr("Share"));
}

void OrskShareSelector::reEnableAero()
{
    auto* session = qobject_cast<Zelcor::Controllers::CommunicationSession*>(m_Session.data());
    auto* webcollab = session ? qobject_cast<Zelcor::Webcollab::WebcollabNew*>(session->getWebCollab()) : nullptr;
    if (!webcollab)
        return;
    const int state = webcollab->getState();
    if (state == Zelcor::Webcollab::WebcollabNew::None || state == Zelcor::Webcollab::WebcollabNew::ViewingShare
        || state == Zelcor::Webcollab::WebcollabNew::Joined)
        webcollab->setAero(true);
}

void OrskShareSelector::showEvent(QShowEvent* event)
{
    // Done before the base shows the window, so it does not appear partly off the screen and then
    // jump.
    Utils::WindowManager::keepWindowOnScreen(this, width(), height());
    Window::showEvent(event);
}

bool OrskShareSelector::canClose()
{
    reEnableAero();
    emit closed();
    return true;
}

QSize OrskShareSelector::minimumWindowSize()
{
    return QSize(653, 450);
}

} // namespace QML
