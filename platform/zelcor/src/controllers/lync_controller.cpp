/*
 * Passes calls started in the messenger on as aboutToCreateCall, and keeps the menu texts and call
 * action type it is given.
 */
#include "zelcor/controllers/lync_controller.h"

#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

LyncController::LyncController(QObject* parent)
    : QObject(parent)
{ }

void LyncController::sendTranslatedStringsForMenuDisplay(const std::map<std::wstring, std::wstring>& strings)
{
    m_MenuStrings = strings;
}

void LyncController::setConnected(bool connected)
{
    if (connected == m_Connected)
        return;
    m_Connected = connected;
    emit connectedChanged(connected);
}

void LyncController::startCallFromMessenger(const QString& jid)
{
    // The last value given to setConnected decides; a refused call is logged and not kept for
    // later.
    if (!m_Connected) {
        ZELCOR_LOG_WARNING << "The messenger is not connected; its call is ignored";
        return;
    }
    emit aboutToCreateCall(jid);
}

void LyncController::SetCallActionType(int actionType)
{
    m_CallActionType = actionType;
}

} // namespace Controllers
} // namespace Zelcor
