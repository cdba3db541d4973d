/*
 * Keeps two action-source composites in step with the selections of four lists. Each change
 * handler first checks whether its own list is now empty and, if so, resets the composite it
 * feeds; otherwise it clears competing lists and then applies the change. The list pointers are
 * guarded and may be null before setLists or after a list is destroyed, so the helpers test them.
 */
#include "libqml/components/MainWindow/list_selections.h"

#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/contact_source_composite.h"

#include <QItemSelection>

namespace QML {

namespace {

// The sources the rows of a selection change hold in the list's object role.
QList<Zelcor::Actions::Source*> sourcesOf(const QItemSelection& selection, int role)
{
    QList<Zelcor::Actions::Source*> sources;
    for (const QModelIndex& index : selection.indexes()) {
        auto* source = qobject_cast<Zelcor::Actions::Source*>(index.data(role).value<QObject*>());
        // A selection has one index per column, so a row with three columns can yield the same
        // source three times; it is added once. Rows whose object is no source are skipped.
        if (source && !sources.contains(source))
            sources.append(source);
    }
    return sources;
}

bool madeWithControl(const Utils::SelectionHandlerBase* list)
{
    return list && (list->lastModifiers() & Qt::ControlModifier);
}

bool isEmpty(const Utils::SelectionHandlerBase* list)
{
    // A missing list counts as empty. The change handlers rely on this: once past the check, they
    // may pass the list to apply(), which uses it untested.
    return !list || list->selection().isEmpty();
}

void clear(Utils::SelectionHandlerBase* list)
{
    if (list)
        list->clearSelection();
}

// Moves a selection change of `list` into an action-source composite.
void apply(Zelcor::Actions::SourceComposite* sources, const Utils::SelectionHandlerBase* list,
    const QItemSelection& selected, const QItemSelection& deselected)
{
    const int role = list->objectRole();
    // Removing comes first, so a source found in both parts of the change is still present
    // afterwards.
    sources->removeSources(sourcesOf(deselected, role));
    sources->addSources(sourcesOf(selected, role));
}

} // namespace

ListSelections::ListSelections(const Zelcor::Configuration::Config* config, const QString& ownName, QObject* parent)
    : QObject(parent)
    , m_ActiveCommsSources(new Zelcor::Actions::ActiveCommsSourceComposite(config, ownName, this))
    , m_ContactSources(new Zelcor::Actions::ContactSourceComposite(config, this))
{ }

void ListSelections::setLists(const Lists& lists)
{
    m_Contacts = lists.contacts;
    m_Communications = lists.communications;
    m_Meetings = lists.meetings;
    m_History = lists.history;
}

Utils::SelectionHandlerBase* ListSelections::listFor(bool contact, bool timeline) const
{
    // The contact flag wins when both flags are set. The result may be null, which moveSelection
    // and selectFirst test.
    if (contact)
        return m_Contacts;
    if (timeline)
        return m_History;
    return m_Communications;
}

void ListSelections::moveSelection(bool up, bool contact, bool timeline)
{
    if (Utils::SelectionHandlerBase* list = listFor(contact, timeline))
        list->moveCurrentIndex(up);
}

void ListSelections::selectFirst(bool contact, bool timeline)
{
    if (Utils::SelectionHandlerBase* list = listFor(contact, timeline))
        list->selectFirst();
}

void ListSelections::selectSoleContact()
{
    if (m_Contacts)
        m_Contacts->selectSoleRow();
}

void ListSelections::roomSelected()
{
    clear(m_Communications);
    clear(m_Meetings);
}

void ListSelections::viewChanged()
{
    clear(m_Contacts);
    clear(m_History);
    // Contacts and history share this composite, so one reset covers both. The sources of the
    // active communications are left alone.
    m_ContactSources->reset();
}

void ListSelections::contactsChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (isEmpty(m_Contacts)) {
        m_ContactSources->reset();
        return;
    }
    // A plain click replaces the communications selection and its sources. With Ctrl held both
    // stay, so an action can combine contacts with a running communication.
    if (!madeWithControl(m_Contacts)) {
        clear(m_Communications);
        m_ActiveCommsSources->reset();
    }
    clear(m_Meetings);
    emit contactsSelected();
    apply(m_ContactSources, m_Contacts, selected, deselected);
}

void ListSelections::communicationsChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (isEmpty(m_Communications)) {
        m_ActiveCommsSources->reset();
        return;
    }
    if (!madeWithControl(m_Communications)) {
        clear(m_Contacts);
        m_ContactSources->reset();
    }
    clear(m_Meetings);
    clear(m_History);
    // The change is applied last. Communications and meetings feed the same composite, so if
    // clearing the meetings leads back to meetingsChanged, its reset must happen before the new
    // sources are added.
    apply(m_ActiveCommsSources, m_Communications, selected, deselected);
}

void ListSelections::meetingsChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (isEmpty(m_Meetings)) {
        m_ActiveCommsSources->reset();
        return;
    }
    // Meetings do not look at Ctrl: selecting one drops contacts, communications and history in
    // any case.
    clear(m_Contacts);
    m_ContactSources->reset();
    clear(m_Communications);
    clear(m_History);
    apply(m_ActiveCommsSources, m_Meetings, selected, deselected);
}

void ListSelections::historyChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (isEmpty(m_History)) {
        m_ContactSources->reset();
        return;
    }
    clear(m_Communications);
    clear(m_Meetings);
    m_ActiveCommsSources->reset();
    apply(m_ContactSources, m_History, selected, deselected);
}

} // namespace QML
