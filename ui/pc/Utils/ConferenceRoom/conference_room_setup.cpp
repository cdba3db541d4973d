/*
 * Opens the setup wizard and carries its sign-in to the core client and the outcome back. show()
 * has to come first, because it creates the window that the other steps rely on. The wizard's
 * signIn signal then starts the login, and onSessionOpened or onSessionError reports the result,
 * doing nothing if the window has gone in the meantime.
 */
#include "Utils/ConferenceRoom/conference_room_setup.h"

#include "Utils/ConferenceRoom/room_sign_in.h"
#include "Utils/app_logging.h"
#include "application_error_texts.h"
#include "i18n.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "zelcor/client.h"
#include "zelcor/utils/conference_room_helper.h"

#include <QStringList>

namespace Utils {

const char* const ConferenceRoomSetup::CommandLineOption = "--room-setup";

// The whole argument must match, including case: "--room-setup=1" does not count.
bool ConferenceRoomSetup::isRequested(const QStringList& arguments)
{
    return arguments.contains(QString::fromLatin1(CommandLineOption));
}

ConferenceRoomSetup::ConferenceRoomSetup(
    Zelcor::Client* client, Zelcor::Utils::ConferenceRoomHelper* helper, QObject* parent)
    : QObject(parent)
    , m_Client(client)
    , m_Helper(helper)
{ }

// The window may already be gone; the QPointer is then null and the delete does nothing. Otherwise
// closed is emitted from here too, as the connection still stands while this body runs.
ConferenceRoomSetup::~ConferenceRoomSetup()
{
    delete m_Window.data();
}

QML::ConferenceRoom::ConferenceRoomAdminUi* ConferenceRoomSetup::window() const
{
    return m_Window.data();
}

Zelcor::Utils::ConferenceRoomHelper* ConferenceRoomSetup::helper() const
{
    return m_Helper.data();
}

bool ConferenceRoomSetup::show()
{
    I18N::loadLanguages();
    m_Window = new QML::ConferenceRoom::ConferenceRoomAdminUi(nullptr, I18N::languageNames(), m_Helper, false);
    CHECKED_CONNECT(
        m_Window.data(), &QML::ConferenceRoom::ConferenceRoomAdminUi::signIn, this, &ConferenceRoomSetup::signIn);
    // Connected before the document is loaded. After a failed load the window stays in m_Window
    // until it is deleted, at the latest by the destructor.
    CHECKED_CONNECT(m_Window.data(), &QObject::destroyed, this, &ConferenceRoomSetup::closed);
    if (!m_Window->initialize())
        return false;
    m_Window->showAndActivate();
    return true;
}

void ConferenceRoomSetup::signIn()
{
    Zelcor::LoginHandler* login = m_Client ? m_Client->getLoginHandler() : nullptr;
    ASSERT_RETURN(login && m_Helper && m_Window);
    beginRoomSignIn(login, m_Helper.data());
}

void ConferenceRoomSetup::onSessionOpened(Zelcor::Sessions::SessionManagerBase* session)
{
    if (!m_Window || !session)
        return;
    // The wizard gets the calendar manager before it is told that the login is complete, so it is
    // there for whatever follows.
    m_Window->setCalendarManager(session->calendarManager());
    // No agreement file is delivered for the room here: the wizard shows its own.
    m_Window->loginCompleted(false);
}

void ConferenceRoomSetup::onSessionError(Zelcor::Sessions::SessionManagerBase* session,
    Zelcor::Sessions::SessionManagerBase::State state, Zelcor::Sessions::SessionManagerBase::Error error)
{
    Q_UNUSED(session)
    Q_UNUSED(state)
    if (!m_Window || int(error) == 0)
        return;
    m_Window->loginFailed(ApplicationErrorTexts::sessionError(int(error), false).text);
}

} // namespace Utils
