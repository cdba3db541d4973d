#pragma once
// A vote on which actions may run now. A provider keeps each action enabled only while every
// enabler registered with it agrees, and reads the votes again when an enabler announces a change.
// An enabler may also ask that an action be confirmed by the user before it runs.

#include <QObject>

namespace Zelcor {
namespace Actions {

class Enabler : public QObject
{
    Q_OBJECT
public:
    explicit Enabler(QObject* parent = nullptr);

    // `id` is an Action::Id.
    virtual bool isEnabled(int id) const;
    virtual bool requiresConfirmation(int id) const;

signals:
    void enable(const Zelcor::Actions::Enabler* enabler);

protected:
    void announce() { emit enable(this); }
};

} // namespace Actions
} // namespace Zelcor
