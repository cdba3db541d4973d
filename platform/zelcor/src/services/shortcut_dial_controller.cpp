#include "zelcor/services/shortcut_dial_controller.h"

namespace Zelcor {
namespace Services {

ShortcutDialController::ShortcutDialController(QObject* parent)
    : QObject(parent)
{ }

bool ShortcutDialController::dial(const QString& address, bool confirmationRequired)
{
    // Refused unless a receiver takes it: no receiver, no call.
    bool accepted = false;
    emit callToAddress(address, accepted, confirmationRequired);
    return accepted;
}

void ShortcutDialController::init(Sessions::SessionManagerBase* session)
{
    m_Session = session;
}

} // namespace Services
} // namespace Zelcor
