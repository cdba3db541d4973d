/*
 * Merges the enabled and visible votes of many objects into one state of each kind and passes
 * changes on to actions, menus or other enablers. A vote enters through record, which files it
 * under the voter's pointer in the hash for its kind. Then update works out both results and emits
 * signals for those that changed. AggregationVoter is a ready-made voter that keeps its own two
 * values and casts them into each enabler it is registered with. The slots without a voter
 * argument take it from sender(), so they have to be reached through a signal.
 */
#include "Utils/Menu/Model/aggregation_enabler.h"

#include "Utils/app_logging.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace Utils {

AggregationVoter::AggregationVoter(QObject* parent)
    : QObject(parent)
{ }

AggregationVoter::AggregationVoter(AggregationEnabler* enabler)
    : QObject(enabler)
{
    addAggregator(enabler, VoteBoth);
}

void AggregationVoter::setEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    // Stored before the votes are cast, so code that reacts to them already reads the new value.
    m_Enabled = enabled;
    for (const auto& pair : qAsConst(m_Aggregators)) {
        // The low byte selects enabled votes: VoteBoth (0x101) & 0xff is 1 and votes, VoteVisible
        // (0x100) & 0xff is 0 and is skipped.
        if (pair.first && (pair.second & 0xff))
            pair.first->setEnabledBySender(enabled, this);
    }
    emit enabledChanged(enabled);
}

void AggregationVoter::setVisible(bool visible)
{
    if (visible == m_Visible)
        return;
    m_Visible = visible;
    for (const auto& pair : qAsConst(m_Aggregators)) {
        if (pair.first && (pair.second & 0xff00))
            pair.first->setVisibleBySender(visible, this);
    }
    emit visibleChanged(visible);
}

void AggregationVoter::addAggregator(AggregationEnabler* enabler, int flags)
{
    ASSERT_RETURN(enabler);
    m_Aggregators.append({ enabler, flags });
    if (flags & 0xff)
        enabler->setEnabledBySender(m_Enabled, this);
    if (flags & 0xff00)
        enabler->setVisibleBySender(m_Visible, this);
}

void AggregationVoter::removeAggregator(AggregationEnabler* enabler)
{
    ASSERT_RETURN(enabler);
    // Walks backwards because removeAt shifts the later entries down; going forwards would skip
    // the neighbour of a removed one.
    for (int i = m_Aggregators.size() - 1; i >= 0; --i) {
        if (m_Aggregators.at(i).first == enabler)
            m_Aggregators.removeAt(i);
    }
    enabler->withdraw(this);
}

AggregationEnabler::AggregationEnabler(bool allMustAgree, QObject* parent)
    : QObject(parent)
    , m_AllMustAgree(allMustAgree)
{
    if (auto* action = qobject_cast<QAction*>(parent))
        aggregate(action);
    else if (auto* menu = qobject_cast<QMenu*>(parent))
        aggregate(menu);
}

void AggregationEnabler::aggregate(AggregationEnabler* other)
{
    // An enabler that voted in itself would feed its own result back into its votes.
    ASSERT_RETURN(this != other && other);
    CHECKED_CONNECT(this, &AggregationEnabler::visible, other, &AggregationEnabler::setVisible);
    // The signals report only changes, so the current state is cast by hand. It uses this as
    // voter, the same one the connected slot sees as sender, so later signals replace this vote.
    other->setVisibleBySender(m_Visible, this);
    CHECKED_CONNECT(this, &AggregationEnabler::enabled, other, &AggregationEnabler::setEnabled);
    other->setEnabledBySender(m_Enabled, this);
}

void AggregationEnabler::aggregate(QAction* action)
{
    ASSERT_RETURN(action);
    CHECKED_CONNECT(this, &AggregationEnabler::visible, action, &QAction::setVisible);
    action->setVisible(m_Visible);
    CHECKED_CONNECT(this, &AggregationEnabler::enabled, action, &QAction::setEnabled);
    action->setEnabled(m_Enabled);
}

void AggregationEnabler::aggregate(QMenu* menu)
{
    ASSERT_RETURN(menu);
    // A QMenu is shown or hidden in its parent menu or bar through its menu action, so that is
    // what gets driven.
    aggregate(menu->menuAction());
}

void AggregationEnabler::setEnabledBySender(bool enabled, QObject* voter)
{
    ASSERT_RETURN(voter);
    record(m_EnabledVotes, enabled, voter);
}

void AggregationEnabler::setVisibleBySender(bool visible, QObject* voter)
{
    ASSERT_RETURN(voter);
    record(m_VisibleVotes, visible, voter);
}

void AggregationEnabler::setEnabled(bool enabled)
{
    // In a direct call sender() is null, and setEnabledBySender then stops at its assertion
    // without recording a vote.
    setEnabledBySender(enabled, sender());
}

void AggregationEnabler::setDisabled(bool disabled)
{
    setEnabledBySender(!disabled, sender());
}

void AggregationEnabler::setVisible(bool visible)
{
    setVisibleBySender(visible, sender());
}

void AggregationEnabler::setHidden(bool hidden)
{
    setVisibleBySender(!hidden, sender());
}

void AggregationEnabler::onVoterDestroyed()
{
    // The voter is already inside its QObject destructor, so the pointer serves only as a key to
    // look up.
    forget(sender());
}

bool AggregationEnabler::withdraw(QObject* voter)
{
    // Added with + so that both removals run; a logical or would stop after the first hit and
    // leave the visible vote behind.
    const bool hadVotes = m_EnabledVotes.remove(voter) + m_VisibleVotes.remove(voter) > 0;
    if (hadVotes) {
        // record connects again when a voter without votes returns; an old connection left in
        // place would then be doubled.
        disconnect(voter, &QObject::destroyed, this, &AggregationEnabler::onVoterDestroyed);
        update();
    }
    return hadVotes;
}

void AggregationEnabler::record(QHash<QObject*, bool>& votes, bool vote, QObject* voter)
{
    // Votes of the enabler itself or of its owner need no watching: they die together, and the
    // owner must not hear of a change while it is being destroyed.
    if (voter != this && voter != parent() && !m_EnabledVotes.contains(voter) && !m_VisibleVotes.contains(voter))
        CHECKED_CONNECT(voter, &QObject::destroyed, this, &AggregationEnabler::onVoterDestroyed);
    // Replaces the voter's earlier vote, so each voter counts once per kind.
    votes.insert(voter, vote);
    update();
}

void AggregationEnabler::forget(QObject* voter)
{
    if (m_EnabledVotes.remove(voter) + m_VisibleVotes.remove(voter) > 0)
        update();
}

void AggregationEnabler::update()
{
    // For the votes true and false the result is false when all must agree and true otherwise.
    // With no votes the starting value true stands.
    bool newEnabled = true;
    if (!m_EnabledVotes.isEmpty()) {
        const bool anyFalse = std::find(m_EnabledVotes.cbegin(), m_EnabledVotes.cend(), false) != m_EnabledVotes.cend();
        const bool anyTrue = std::find(m_EnabledVotes.cbegin(), m_EnabledVotes.cend(), true) != m_EnabledVotes.cend();
        newEnabled = m_AllMustAgree ? !anyFalse : anyTrue;
    }
    const bool newVisible = std::find(m_VisibleVotes.cbegin(), m_VisibleVotes.cend(), false) == m_VisibleVotes.cend();
    if (newEnabled != m_Enabled) {
        m_Enabled = newEnabled;
        emit enabled(newEnabled);
        emit disabled(!newEnabled);
    }
    if (newVisible != m_Visible) {
        m_Visible = newVisible;
        emit visible(newVisible);
        emit hidden(!newVisible);
    }
}

} // namespace Utils
