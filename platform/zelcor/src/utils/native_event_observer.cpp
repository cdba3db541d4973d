#include "zelcor/utils/native_event_observer.h"

namespace Zelcor {
namespace Utils {

NativeEventObserver::NativeEventObserver(QObject* parent)
    : QObject(parent)
{ }

} // namespace Utils
} // namespace Zelcor
