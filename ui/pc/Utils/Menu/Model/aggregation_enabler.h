#pragma once
// Enabled and visible states decided by several voters. Enabled: with all-must-agree true only
// while no voter votes false, otherwise while at least one votes true; visible always needs every
// voter's agreement. No votes at all means enabled and visible. A voter that is destroyed takes
// its votes with it. Signals follow changes of the result only.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class QAction;
class QMenu;

namespace Utils {

class AggregationEnabler;

// One voter's say, as QML binds it: the properties enabled and visible, cast into every enabler
// it is registered with.
class AggregationVoter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
public:
    // Registration flags: the low byte votes on enabled, the high byte on visible.
    enum Flags { VoteEnabled = 0x01, VoteVisible = 0x100, VoteBoth = VoteEnabled | VoteVisible };

    explicit AggregationVoter(QObject* parent = nullptr);
    // A child of the enabler that votes enabled and visible in it.
    explicit AggregationVoter(AggregationEnabler* enabler);

    bool isEnabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_Visible; }
    void setVisible(bool visible);

    // Casts the current values at once; the same enabler may be registered more than once.
    void addAggregator(AggregationEnabler* enabler, int flags);
    // Drops every registration with the enabler and withdraws this voter's votes from it.
    void removeAggregator(AggregationEnabler* enabler);

signals:
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);

private:
    // Enablers are held guarded: one destroyed before its voter is skipped.
    QList<QPair<QPointer<AggregationEnabler>, int>> m_Aggregators;
    bool m_Enabled = true;
    bool m_Visible = true;
};

class AggregationEnabler : public QObject
{
    Q_OBJECT
public:
    // A QAction parent (or a QMenu's menu action) is driven by the result from the start.
    AggregationEnabler(bool allMustAgree, QObject* parent);

    bool isEnabled() const { return m_Enabled; }
    bool isVisible() const { return m_Visible; }

    // This enabler's results become votes in another enabler.
    void aggregate(AggregationEnabler* other);
    // The result drives the action's (or the menu's) enabled and visible state.
    void aggregate(QAction* action);
    void aggregate(QMenu* menu);

    // Withdraws every vote of the voter; false when it had none.
    bool withdraw(QObject* voter);

public slots:
    void setEnabledBySender(bool enabled, QObject* voter);
    void setVisibleBySender(bool visible, QObject* voter);
    // The sender is the voter.
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    void setVisible(bool visible);
    void setHidden(bool hidden);
    void onVoterDestroyed();

signals:
    void enabled(bool enabled);
    void disabled(bool disabled);
    void visible(bool visible);
    void hidden(bool hidden);

private:
    void record(QHash<QObject*, bool>& votes, bool vote, QObject* voter);
    void forget(QObject* voter);
    void update();

    QHash<QObject*, bool> m_EnabledVotes;
    QHash<QObject*, bool> m_VisibleVotes;
    bool m_Enabled = true;
    bool m_Visible = true;
    bool m_AllMustAgree;
};

} // namespace Utils
