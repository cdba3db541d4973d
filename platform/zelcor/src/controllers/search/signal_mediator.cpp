#include "zelcor/controllers/search/signal_mediator.h"

namespace Zelcor {
namespace Controllers {
namespace Search {

SignalMediator::SignalMediator(QObject* parent)
    : QObject(parent)
{ }

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
