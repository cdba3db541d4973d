#include "zelcor/api_provider/command_handler.h"

namespace Zelcor {
namespace ApiProvider {

CommandHandler::CommandHandler(QObject* parent)
    : QObject(parent)
{ }

} // namespace ApiProvider
} // namespace Zelcor
