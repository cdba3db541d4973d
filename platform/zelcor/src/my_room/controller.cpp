#include "zelcor/my_room/controller.h"

#include "utils/bare_jid.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace MyRoom {

Controller::Controller(const QString& roomChat, Sessions::SubSession* xmpp, QObject* parent)
    : QObject(parent)
    , m_RoomChat(roomChat)
    , m_Xmpp(xmpp)
{
    if (xmpp)
        connect(xmpp, &Sessions::SubSession::stateChanged, this, &Controller::followXmpp);
    followXmpp();
}

void Controller::followXmpp()
{
    const bool ready = m_Xmpp && m_Xmpp->getState() == Sessions::SubSession::Connected;
    if (ready == m_Ready)
        return;
    m_Ready = ready;
    if (ready)
        emit myRoomReady();
}

bool Controller::isMyRoomChat(const QString& chat) const
{
    return !m_RoomChat.isEmpty() && Utils::bareJid(chat) == Utils::bareJid(m_RoomChat);
}

void Controller::startMyRoom(const QString& chat)
{
    ZELCOR_LOG_WARNING << "Room " << (chat.isEmpty() ? m_RoomChat : chat)
                       << " not started: meetings are not simulated yet";
}

void Controller::preferencesChanged()
{ }

} // namespace MyRoom
} // namespace Zelcor
