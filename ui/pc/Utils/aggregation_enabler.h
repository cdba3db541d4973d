#pragma once
// Enabled and visible states decided by several voters: with all-must-agree the state is true
// only while no voter votes false; otherwise while at least one votes true (or none voted). A
// voter that is destroyed takes its votes with it.

#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;

namespace Utils {

class AggregationEnabler;

// One voter's say, as QML binds it: the properties enabled and visible.
class AggregationVoter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
public:
    // Votes enabled and visible at once; the enabler is the parent.
    explicit AggregationVoter(AggregationEnabler* enabler);

    bool isEnabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_Visible; }
    void setVisible(bool visible);

signals:
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);

private:
    QPointer<AggregationEnabler> m_Enabler;
    bool m_Enabled = true;
    bool m_Visible = true;
};

class AggregationEnabler : public QObject
{
    Q_OBJECT
public:
    AggregationEnabler(bool allMustAgree, QObject* parent);

    bool isEnabled() const { return m_Enabled; }
    bool isVisible() const { return m_Visible; }

    // Lets the votes drive the action's enabled and visible state.
    void aggregate(QAction* action);

public slots:
    void setEnabledBySender(bool enabled, QObject* voter);
    void setVisibleBySender(bool visible, QObject* voter);
    // The sender is the voter.
    void setEnabled(bool enabled);
    void setVisible(bool visible);

signals:
    void enabled(bool enabled);
    void visible(bool visible);

private:
    void forget(QObject* voter);
    void watch(QObject* voter);
    bool decide(const QHash<QObject*, bool>& votes) const;
    void update();

    bool m_AllMustAgree;
    QHash<QObject*, bool> m_EnabledVotes;
    QHash<QObject*, bool> m_VisibleVotes;
    bool m_Enabled = true;
    bool m_Visible = true;
};

} // namespace Utils
