// What the window does as its session and the user act: held titles and alerts, raising itself,
// closing by the tab's rules, and the help page that fits what it shows.

#include "libqml/components/communications_window.h"

#include "Models/tabbed_communications_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QEvent>

namespace QML {

void CommunicationsWindow::setTitle(const QString& title)
{
    if (m_TitleChangesHeld) {
        m_PendingTitle = title;
        return;
    }
    Window::setWindowTitle(title);
    m_PendingTitle.clear();
}

void CommunicationsWindow::setWindowTitle(const QString& title)
{
    setTitle(title);
}

QString CommunicationsWindow::windowTitle() const
{
    if (m_TitleChangesHeld && !m_PendingTitle.isEmpty())
        return m_PendingTitle;
    return Window::windowTitle();
}

void CommunicationsWindow::alertUser(int flags)
{
    if (isActive())
        return;
    m_AlertFlags |= flags;
    m_TitleChangesHeld = true;
}

void CommunicationsWindow::shareActiveInWindow()
{
    if (!isActive())
        alertUser(ShareActivationAlert);
}

void CommunicationsWindow::onShareStateChanged(bool shareOngoing)
{
    // A share that ended before the user came back does not maximise the window.
    if (!shareOngoing)
        m_AlertFlags &= ~ShareActivationAlert;
}

void CommunicationsWindow::endAlert()
{
    m_TitleChangesHeld = false;
    if (!m_PendingTitle.isEmpty())
        setTitle(m_PendingTitle);
    if (m_AlertFlags & ShareActivationAlert)
        showMaximized();
    m_AlertFlags = 0;
}

void CommunicationsWindow::sessionStateChanged(
    Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming)
{
    Q_UNUSED(session)
    // The user's own session coming along is shown; an incoming one has its popup instead.
    if (newState != 0 && !isActive() && !incoming && newState >= oldState) {
        raise();
        requestActivate();
    }
}

void CommunicationsWindow::backgroundActivateWindow()
{
    LOG_DEBUG << "";
    Utils::WindowManager::forceRaiseAllWindowsInFront(this);
}

bool CommunicationsWindow::canClose()
{
    // A tab dragged back into the main window closes its window but lives on.
    const auto* tabs = qobject_cast<Models::TabbedCommunicationsModel*>(m_TabbedCommunicationsModel);
    const Utils::TabData* dragged = tabs ? tabs->getDraggedTabData() : nullptr;
    if (dragged && dragged == tabData())
        return true;
    if (m_CommsUiData)
        return m_CommsUiData->closeUi();
    if (!m_CreationUiData)
        return true;
    // The "New..." tab asks first; its deletion then closes the window.
    return m_CreationUiData->closeUi();
}

bool CommunicationsWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        endAlert();
        break;
    case QEvent::LanguageChange:
        if (m_CommsUiData)
            m_CommsUiData->contactNameChanged();
        break;
    case QEvent::ActivationChange:
    case QEvent::FocusOut:
        // The participant card belongs to the window the user works in.
        if (m_CommsUiData && !isActive())
            m_CommsUiData->hideParticipantMouseOver();
        break;
    default:
        break;
    }
    return Window::event(event);
}

void CommunicationsWindow::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    emit windowVisible(true, this);
}

void CommunicationsWindow::hideEvent(QHideEvent* event)
{
    Window::hideEvent(event);
    emit windowVisible(false, this);
}

QString CommunicationsWindow::getHelpContext()
{
    const Zelcor::Controllers::CommunicationSession* session = getSession();
    if (!session)
        return QString();
    const Zelcor::MediaEngine::CallBasePtr* call = session->getCall();
    const bool video = call && call->getCallType() == Zelcor::MediaEngine::CallBasePtr::Video;
    QString context = QStringLiteral("comm");
    if (session->chatActive())
        context += QLatin1String("|chat");
    if (session->callActive() && !video)
        context += QLatin1String("|call");
    if (session->webCollabActive())
        context += QLatin1String("|share");
    if (session->isMyRoomSession())
        context += QLatin1String("|myroom");
    if (video)
        context += QLatin1String("|video");
    return contactCardHelpContext(context, contactCardMode());
}

QString CommunicationsWindow::contactCardHelpContext(const QString& sessionContext, int cardMode)
{
    // A session that only shows a contact card has the card's help page.
    if (sessionContext != QLatin1String("comm") || cardMode == Zelcor::Utils::ContactCardModes::None)
        return sessionContext;
    const bool editing
        = cardMode == Zelcor::Utils::ContactCardModes::AddMode || cardMode == Zelcor::Utils::ContactCardModes::EditMode;
    return editing ? QStringLiteral("editContact") : QStringLiteral("viewContact");
}

int CommunicationsWindow::contactCardMode() const
{
    return m_CommsUiData ? m_CommsUiData->getContactCardMode() : int(Zelcor::Utils::ContactCardModes::None);
}

} // namespace QML
