/*
 * Ties a floating panel to a session it does not own: the session's signals are passed on to the
 * document as changes of the session and its title. The panel writes its size to the user settings
 * when destroyed, and getPreviousSize() reads it back for the next one.
 */
#include "libqml/components/share_control_panel.h"

#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace QML {

ShareControlPanel::ShareControlPanel(QObject* session, Utils::CommunicationSessionUiHelper* uiHelper,
    Zelcor::Sessions::SessionManagerBase* sessionManager, QWindow* parent)
    : Window(false, true, parent)
    , m_Session(session)
    , m_SessionUiHelper(uiHelper)
    , m_SessionManager(sessionManager)
{
    // The QPointer is already null when destroyed() arrives, so a document that rereads the
    // session on sessionDeleted gets null.
    if (session)
        CHECKED_CONNECT(session, &QObject::destroyed, this, &ShareControlPanel::sessionDeleted);
    // Any QObject is accepted as the session, but only a CommunicationSession has a state and
    // contact that can change the title.
    if (auto* communication = qobject_cast<Zelcor::Controllers::CommunicationSession*>(session)) {
        CHECKED_CONNECT(communication, &Zelcor::Controllers::CommunicationSession::stateChanged, this,
            &ShareControlPanel::sessionTitleChanged);
        CHECKED_CONNECT(communication, &Zelcor::Controllers::CommunicationSession::contactChanged, this,
            &ShareControlPanel::sessionTitleChanged);
    }
    setFlags(flags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Share Controls"));
    // Set before loading, so that the document's bindings find rootWindow on their first
    // evaluation.
    setContextProperty(QStringLiteral("rootWindow"), this);
    setResizeMode(QQuickView::SizeViewToRootObject);
    loadQML(QUrl(QStringLiteral("qrc:/windows/CommunicationsWindow/WebCollab/ShareControlPanel.qml")), true);
}

ShareControlPanel::~ShareControlPanel()
{
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::ShareControlPanelSize, size());
}

QString ShareControlPanel::sessionTitle() const
{
    // Null once the session is gone or when it is of another type; the name fallback below tests
    // for that.
    auto* session = qobject_cast<Zelcor::Controllers::CommunicationSession*>(m_Session.data());
    const QString title = m_SessionUiHelper ? m_SessionUiHelper->getFormCommunicationTitle(session) : QString();
    // As the session's tab: the party's name when the helper has no title yet.
    if (title.isEmpty() && session && session->getContact())
        return session->getContact()->name();
    return title;
}

QSize ShareControlPanel::getPreviousSize()
{
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .value(Zelcor::Setting::Keys::ShareControlPanelSize, QSize())
        .toSize();
}

void ShareControlPanel::placeAtTopRight(const QRect& area)
{
    // Subtracting -20 moves the panel down. For an area of 1920 x 1080 at the origin, topRight()
    // is (1919, 0), so a panel 300 wide lands at (1599, 20).
    setPosition(area.topRight() - QPoint(width() + 20, -20));
}

void ShareControlPanel::moveBy(int dx, int dy)
{
    setPosition(position() + QPoint(dx, dy));
}

void ShareControlPanel::resizeBy(int dx, int dy)
{
    resize(width() + dx, height() + dy);
}

void ShareControlPanel::ensurePanelFitsScreen(QSize newSize)
{
    Utils::WindowManager::keepWindowOnScreen(this, newSize.width(), newSize.height());
}

void ShareControlPanel::osxWindowShadowTweak()
{
    // Kept in a local because size() changes with the first resize; the panel ends at the size it
    // had.
    const QSize now = size();
    resize(now + QSize(1, 1));
    resize(now);
}

} // namespace QML
