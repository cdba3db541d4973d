#include "zelcor/controllers/lync_controller.h"

namespace Zelcor {
namespace Controllers {

LyncController::LyncController(QObject* parent)
    : QObject(parent)
{ }

void LyncController::sendTranslatedStringsForMenuDisplay(const std::map<std::wstring, std::wstring>& strings)
{
    m_MenuStrings = strings;
}

void LyncController::SetCallActionType(int actionType)
{
    m_CallActionType = actionType;
}

} // namespace Controllers
} // namespace Zelcor
