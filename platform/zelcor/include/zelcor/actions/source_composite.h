#pragma once
// A selection of sources acting as one: it offers the actions every one of its sources offers
// (one source: all of its actions; none: nothing). Several sources offer no per-detail choices,
// since a number of one contact means nothing for another.

#include "zelcor/actions/source.h"

#include <QPointer>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Actions {

class SourceComposite : public Source
{
    Q_OBJECT
public:
    // Without a configuration every action the sources offer is kept; with one, those it
    // switches off are dropped.
    explicit SourceComposite(const Configuration::Config* config = nullptr, QObject* parent = nullptr);

    // `notify`: announce the new offer now (false when more changes follow at once).
    void addSource(Source* source, bool notify = true);
    void removeSource(Source* source, bool notify = true);
    void addSources(const QList<Source*>& sources);
    void removeSources(const QList<Source*>& sources);
    void reset();
    QList<Source*> getSources() const;

    QList<ActionData> getActions() override;
    int getSourceType() override { return MixedComposite; }
    QString getAddress() const override;

signals:
    // One of the sources was destroyed while selected; what was shown for it is stale.
    void sourceDestroyed();

protected:
    const Configuration::Config* config() const;

private:
    void forget(QObject* source);

    QPointer<const Configuration::Config> m_Config;
    QList<QPointer<Source>> m_Sources;
};

} // namespace Actions
} // namespace Zelcor
