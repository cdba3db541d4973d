/*
 * Reduces the votes of several objects to one enabled and one visible state and passes them on to
 * actions. The latest vote of each object is kept per state, keyed by its pointer. A vote or the
 * destruction of a voter recomputes both states, and a signal goes out only for a state that
 * changed.
 */
#include "Utils/aggregation_enabler.h"

#include "Utils/app_logging.h"

#include <QAction>

namespace Utils {

AggregationVoter::AggregationVoter(AggregationEnabler* enabler)
    : QObject(enabler)
    , m_Enabler(enabler)
{
    // Votes explicitly because the setters ignore an unchanged value: a voter left at its initial
    // true would otherwise not count.
    if (m_Enabler) {
        m_Enabler->setEnabledBySender(true, this);
        m_Enabler->setVisibleBySender(true, this);
    }
}

void AggregationVoter::setEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    if (m_Enabler)
        m_Enabler->setEnabledBySender(enabled, this);
    emit enabledChanged(enabled);
}

void AggregationVoter::setVisible(bool visible)
{
    if (visible == m_Visible)
        return;
    m_Visible = visible;
    if (m_Enabler)
        m_Enabler->setVisibleBySender(visible, this);
    emit visibleChanged(visible);
}

AggregationEnabler::AggregationEnabler(bool allMustAgree, QObject* parent)
    : QObject(parent)
    , m_AllMustAgree(allMustAgree)
{ }

void AggregationEnabler::aggregate(QAction* action)
{
    ASSERT_RETURN(action);
    // The signals report changes only, so the action first takes over the present state.
    action->setEnabled(m_Enabled);
    action->setVisible(m_Visible);
    CHECKED_CONNECT(this, &AggregationEnabler::enabled, action, &QAction::setEnabled);
    CHECKED_CONNECT(this, &AggregationEnabler::visible, action, &QAction::setVisible);
}

void AggregationEnabler::setEnabledBySender(bool enabled, QObject* voter)
{
    ASSERT_RETURN(voter);
    watch(voter);
    m_EnabledVotes.insert(voter, enabled);
    update();
}

void AggregationEnabler::setVisibleBySender(bool visible, QObject* voter)
{
    ASSERT_RETURN(voter);
    watch(voter);
    m_VisibleVotes.insert(voter, visible);
    update();
}

void AggregationEnabler::setEnabled(bool enabled)
{
    // Without a signal behind the call, sender() is null and the vote is logged and dropped.
    setEnabledBySender(enabled, sender());
}

void AggregationEnabler::setVisible(bool visible)
{
    setVisibleBySender(visible, sender());
}

void AggregationEnabler::watch(QObject* voter)
{
    // Must run before the vote is stored: a voter found in either table is already connected.
    if (voter == this || m_EnabledVotes.contains(voter) || m_VisibleVotes.contains(voter))
        return;
    connect(voter, &QObject::destroyed, this, &AggregationEnabler::forget);
}

void AggregationEnabler::forget(QObject* voter)
{
    // The object is already being destroyed here, so its pointer serves only as a key.
    m_EnabledVotes.remove(voter);
    m_VisibleVotes.remove(voter);
    update();
}

bool AggregationEnabler::decide(const QHash<QObject*, bool>& votes) const
{
    if (votes.isEmpty())
        return true;
    for (bool vote : votes) {
        if (m_AllMustAgree && !vote)
            return false;
        if (!m_AllMustAgree && vote)
            return true;
    }
    // No vote settled it early. Votes true and false give false when all must agree and true
    // otherwise; two false votes without that rule end here as false.
    return m_AllMustAgree;
}

void AggregationEnabler::update()
{
    const bool newEnabled = decide(m_EnabledVotes);
    const bool newVisible = decide(m_VisibleVotes);
    if (newEnabled != m_Enabled) {
        m_Enabled = newEnabled;
        emit enabled(newEnabled);
    }
    if (newVisible != m_Visible) {
        m_Visible = newVisible;
        emit visible(newVisible);
    }
}

} // namespace Utils
