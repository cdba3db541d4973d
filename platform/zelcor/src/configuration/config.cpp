#include "zelcor/configuration/config.h"

namespace Zelcor {
namespace Configuration {

Config::Config(const QMap<int, QVariant>& values, QObject* parent)
    : QObject(parent)
    , m_Values(values)
{ }

} // namespace Configuration
} // namespace Zelcor
