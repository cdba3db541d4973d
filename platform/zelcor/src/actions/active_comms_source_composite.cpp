/*
 * Sets up a source composite that also keeps the own text it is given.
 */
#include "zelcor/actions/active_comms_source_composite.h"

namespace Zelcor {
namespace Actions {

ActiveCommsSourceComposite::ActiveCommsSourceComposite(
    const Configuration::Config* config, const QString& ownText, QObject* parent)
    : SourceComposite(config, parent)
    , m_OwnText(ownText)
{ }

} // namespace Actions
} // namespace Zelcor
