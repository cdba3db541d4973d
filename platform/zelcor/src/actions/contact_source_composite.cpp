/*
 * Passes configuration and parent to SourceComposite and adds no setup of its own.
 */
#include "zelcor/actions/contact_source_composite.h"

namespace Zelcor {
namespace Actions {

ContactSourceComposite::ContactSourceComposite(const Configuration::Config* config, QObject* parent)
    : SourceComposite(config, parent)
{ }

} // namespace Actions
} // namespace Zelcor
