/*
 * Supplies the defaults of an action source: no actions, the generic type, an empty address and
 * consent to being intersected with others.
 */
#include "zelcor/actions/source.h"

namespace Zelcor {
namespace Actions {

Source::Source(QObject* parent)
    : QObject(parent)
{ }

QList<ActionData> Source::getActions()
{
    return QList<ActionData>();
}

int Source::getSourceType()
{
    return GenericSource;
}

bool Source::supportsIntersectedActions() const
{
    return true;
}

QString Source::getAddress() const
{
    return QString();
}

} // namespace Actions
} // namespace Zelcor
