/*
 * Presents several action sources as one that offers what they have in common. Sources are held
 * through guarded pointers and not owned, so one may be destroyed while listed; forget then cleans
 * up. A change in a member source, or in the list itself, comes out as actionsChanged. The common
 * actions are computed afresh on each getActions call and nothing is cached.
 */
#include "zelcor/actions/source_composite.h"

#include "zelcor/actions/helper.h"
#include "zelcor/configuration/config.h"

#include <QStringList>

namespace Zelcor {
namespace Actions {

namespace {
// The actions of `first` that `other` offers too, with the data of `first`.
QList<ActionData> intersected(const QList<ActionData>& first, const QList<ActionData>& other)
{
    // The order of first is kept: ids 1, 2, 3 against 3, 1 give 1, 3. The inner break keeps a
    // duplicate id in other from adding the same action twice.
    QList<ActionData> result;
    for (const ActionData& data : first) {
        for (const ActionData& candidate : other) {
            if (candidate.getId() == data.getId()) {
                result.append(data);
                break;
            }
        }
    }
    return result;
}
} // namespace

SourceComposite::SourceComposite(const Configuration::Config* config, QObject* parent)
    : Source(parent)
    , m_Config(config)
{ }

void SourceComposite::addSource(Source* source, bool notify)
{
    if (!source || source == this || getSources().contains(source))
        return;
    m_Sources.append(source);
    connect(source, &Source::actionsChanged, this, &Source::actionsChanged);
    connect(source, &QObject::destroyed, this, &SourceComposite::forget);
    if (notify)
        emit actionsChanged();
}

void SourceComposite::removeSource(Source* source, bool notify)
{
    // removeAll returns the number removed, so a source that was not listed causes no signal.
    if (!source || !m_Sources.removeAll(source))
        return;
    disconnect(source, nullptr, this, nullptr);
    if (notify)
        emit actionsChanged();
}

void SourceComposite::addSources(const QList<Source*>& sources)
{
    // Each source is added silently so that listeners recompute once for the whole list, not once
    // per source.
    for (Source* source : sources)
        addSource(source, false);
    emit actionsChanged();
}

void SourceComposite::removeSources(const QList<Source*>& sources)
{
    for (Source* source : sources)
        removeSource(source, false);
    emit actionsChanged();
}

void SourceComposite::reset()
{
    removeSources(getSources());
}

const Configuration::Config* SourceComposite::config() const
{
    return m_Config;
}

QList<Source*> SourceComposite::getSources() const
{
    QList<Source*> sources;
    for (const QPointer<Source>& source : m_Sources) {
        if (source)
            sources.append(source);
    }
    return sources;
}

QList<ActionData> SourceComposite::getActions()
{
    const QList<Source*> sources = getSources();
    if (sources.isEmpty())
        return QList<ActionData>();
    QList<ActionData> actions = sources.first()->getActions();
    if (sources.size() > 1) {
        for (Source* source : sources) {
            // The first source is asked too: a single refusal leaves the whole selection without
            // actions. A source that is alone is not asked.
            if (!source->supportsIntersectedActions())
                return QList<ActionData>();
            if (source != sources.first())
                actions = intersected(actions, source->getActions());
        }
        // Sub-actions and the contact property type were taken from the first source alone and
        // need not hold for the others, so they are cleared.
        for (ActionData& data : actions) {
            data.setSubActions(QList<ActionData>());
            data.setContactPropertyType(0);
        }
    }
    if (m_Config) {
        const Helper helper(m_Config);
        // The configuration filter also applies to a single source; without a configuration
        // nothing is filtered.
        actions.erase(std::remove_if(actions.begin(), actions.end(),
                          [&helper](const ActionData& data) { return !helper.isActionAvailable(data.getId()); }),
            actions.end());
    }
    return actions;
}

QString SourceComposite::getAddress() const
{
    QStringList addresses;
    for (Source* source : getSources())
        addresses.append(source->getAddress());
    return addresses.join(QLatin1String(", "));
}

void SourceComposite::forget(QObject* source)
{
    // Only the guarded pointer is left (null now): drop it and tell the providers.
    Q_UNUSED(source)
    m_Sources.removeAll(QPointer<Source>());
    emit sourceDestroyed();
    emit actionsChanged();
}

} // namespace Actions
} // namespace Zelcor
