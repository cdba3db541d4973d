#include "zelcor/services/shortcut_dial_controller.h"

namespace Zelcor {
namespace Services {

ShortcutDialController::ShortcutDialController(QObject* parent)
    : QObject(parent)
{ }

void ShortcutDialController::init(Sessions::SessionManagerBase* session)
{
    m_Session = session;
}

} // namespace Services
} // namespace Zelcor
