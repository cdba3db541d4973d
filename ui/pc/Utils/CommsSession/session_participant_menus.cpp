// Utils::SessionParticipantMenus: the participant menus and the hover card of a session.

#include "Utils/CommsSession/session_participant_menus.h"

#include "Providers/profile_picture_helper.h"
#include "Providers/provider_factory.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/CommsSession/session_participants.h"
#include "Utils/CommsWindow/tab_data.h"
#include "libqml/components/contact_mouse_over.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/grouped_participants.h"

#include <QGuiApplication>

namespace Utils {

using Zelcor::Data::CommsSessionParticipant;

// The session and the factory may go first and are checked through QPointers. The tab and the
// participants are plain pointers used without a check, so both must outlive this object.
SessionParticipantMenus::SessionParticipantMenus(TabData* tab, Zelcor::Controllers::CommunicationSession* session,
    SessionParticipants* participants, Providers::Factory* factory)
    : QObject(tab)
    , m_Tab(tab)
    , m_Session(session)
    , m_Participants(participants)
    , m_ProvidersFactory(factory)
{ }

SessionParticipantMenus::~SessionParticipantMenus()
{
    delete m_ContactMouseOver;
}

void SessionParticipantMenus::showOwnParticipantPopupMenu(QPoint pos)
{
    // Sent before the menu is built; aboutToOpenOwnParticipantPopupMenu() follows once it is
    // filled, and openMenu() comes last.
    emit aboutToOpenMenu();
    // Made without a parent. The `true` passed to openMenu() is deleteOnClose, which leaves the
    // menu's deletion to whoever opens it.
    auto* menu = new QMenu();
    const Zelcor::Models::GroupedParticipants* grouped = m_Participants->groupedParticipants();
    // The grouped model is null until the session's participants are set; that counts as nobody
    // pending.
    m_Participants->actions()->addOwnParticipantMenuActions(
        menu, m_Session, grouped && grouped->getHasPendingParticipants());
    emit aboutToOpenOwnParticipantPopupMenu();
    emit openMenu(menu, pos, true, nullptr);
}

void SessionParticipantMenus::showParticipantPopupMenu(const QList<QObject*>& participants, QPoint pos)
{
    emit aboutToOpenMenu();
    QList<CommsSessionParticipant*> selected;
    for (QObject* object : participants) {
        // Entries that are not participants, null ones included, are dropped, so the menu may be
        // built for fewer objects than were passed in.
        if (auto* participant = qobject_cast<CommsSessionParticipant*>(object))
            selected.append(participant);
    }
    // A session, or a selection, whose participants offer nothing opens no menu.
    QMenu* menu = m_Participants->actions()->createParticipantMenu(m_Session, selected);
    // An empty menu is handed to nobody, so it has to be deleted here. aboutToOpenMenu() has gone
    // out by then, so that signal does not promise a menu.
    if (menu && menu->isEmpty())
        delete menu;
    else if (menu)
        emit openMenu(menu, pos, true, nullptr);
}

void SessionParticipantMenus::showParticipantMouseOver(const QVariant& participant)
{
    // A variant that holds no participant gives null, and the check below ends the call before a
    // card is made.
    CommsSessionParticipant* shown = qobject_cast<CommsSessionParticipant*>(participant.value<QObject*>());
    const QWindow* window = m_Tab->getWindow();
    // A card over another program's window, or over a window in the background, would be in the way.
    if (!shown || !window || QGuiApplication::focusWindow() != window || !m_ProvidersFactory)
        return;
    if (QML::ContactMouseOver* card = contactMouseOver())
        card->setContact(shown, true);
}

void SessionParticipantMenus::hideParticipantMouseOver()
{
    // Tests the field instead of calling contactMouseOver(), which would make a card just to hide
    // it.
    if (m_ContactMouseOver)
        m_ContactMouseOver->hideMouseOver();
}

// Made when a participant is first hovered: most sessions never show one.
QML::ContactMouseOver* SessionParticipantMenus::contactMouseOver()
{
    // An existing card is returned even after the factory has gone; only making a new one needs
    // the factory.
    if (m_ContactMouseOver || !m_ProvidersFactory)
        return m_ContactMouseOver;
    m_ContactMouseOver = new QML::ContactMouseOver(m_ProvidersFactory, nullptr);
    m_ContactMouseOver->setContextProperty(
        QStringLiteral("profilePictureHelper"), m_ProvidersFactory->getProfilePictureHelper());
    m_ContactMouseOver->activate();
    // The new card is handed out hidden; showParticipantMouseOver() gives it a contact afterwards.
    m_ContactMouseOver->hide();
    return m_ContactMouseOver;
}

} // namespace Utils
