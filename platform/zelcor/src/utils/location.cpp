/*
 * Compares location records and registers their type with Qt. A record is empty only when all five
 * fields are, and two are equal only when all five match.
 */
#include "zelcor/utils/location.h"

namespace Zelcor {
namespace Utils {
namespace Location {

bool Info::isEmpty() const
{
    return timeZone.isEmpty() && manualLocation.isEmpty() && city.isEmpty() && country.isEmpty() && state.isEmpty();
}

bool Info::operator==(const Info& other) const
{
    return timeZone == other.timeZone && manualLocation == other.manualLocation && city == other.city
        && country == other.country && state == other.state;
}

void registerMetaType()
{
    qRegisterMetaType<Info>("Zelcor::Utils::Location::Info");
}

Handler::Handler(QObject* parent)
    : QObject(parent)
{
    // Registered before a handler is used, so queued signals can carry Info.
    registerMetaType();
}

} // namespace Location
} // namespace Utils
} // namespace Zelcor
