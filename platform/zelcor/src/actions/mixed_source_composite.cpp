/*
 * Merges the sources of a contact selection and of the active communications into one list,
 * contacts first. A change in either selection calls collect, which rebuilds the merged list if it
 * differs.
 */
#include "zelcor/actions/mixed_source_composite.h"

#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/contact_source_composite.h"

namespace Zelcor {
namespace Actions {

MixedSourceComposite::MixedSourceComposite(const Configuration::Config* config, ContactSourceComposite* contacts,
    ActiveCommsSourceComposite* activeComms, QObject* parent)
    : SourceComposite(config, parent)
    , m_Contacts(contacts)
    , m_ActiveComms(activeComms)
{
    follow(contacts);
    follow(activeComms);
    collect();
}

void MixedSourceComposite::follow(SourceComposite* selection)
{
    if (!selection)
        return;
    connect(selection, &Source::actionsChanged, this, &MixedSourceComposite::collect);
    // The loss is passed on in both cases: when a selection reports a destroyed source and when
    // the selection itself is deleted.
    connect(selection, &SourceComposite::sourceDestroyed, this, &SourceComposite::sourceDestroyed);
    connect(selection, &QObject::destroyed, this, &SourceComposite::sourceDestroyed);
}

void MixedSourceComposite::collect()
{
    QList<Source*> wanted;
    if (m_Contacts)
        wanted += m_Contacts->getSources();
    if (m_ActiveComms)
        wanted += m_ActiveComms->getSources();
    // The comparison includes the order. If it matches, the list is left alone, so a source that
    // merely changed its actions is not removed and added again.
    if (wanted == getSources())
        return;
    removeSources(getSources());
    addSources(wanted);
}

} // namespace Actions
} // namespace Zelcor
