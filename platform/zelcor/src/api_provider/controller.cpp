#include "zelcor/api_provider/controller.h"

#include "zelcor_logging.h"

namespace Zelcor {
namespace ApiProvider {

Controller::Controller(QObject* parent)
    : QObject(parent)
{ }

void Controller::InitializeController()
{
    ZELCOR_LOG_INFO("Controller::InitializeController") << "No connector servers are configured";
}

void Controller::Uninitialize()
{ }

QAbstractItemModel* Controller::getModel(int) const
{
    return nullptr;
}

void Controller::languageChanged()
{ }

void Controller::clearLogs()
{ }

void Controller::preferencesChanged()
{ }

} // namespace ApiProvider
} // namespace Zelcor
