#pragma once
// Something actions apply to: a contact, a communication session, a history entry, or a
// selection of them (a composite). A source offers its actions as ActionData and says when that
// offer changes; providers list and run them.

#include "zelcor/actions/action.h"

#include <QList>
#include <QObject>

namespace Zelcor {
namespace Actions {

class Source : public QObject
{
    Q_OBJECT
public:
    enum SourceType {
        GenericSource = 0,
        ContactSource = 1,
        CommunicationSessionSource = 2,
        ParticipantSource = 3,
        TimelineEntrySource = 4,
        GroupSource = 5,
        ContactComposite = 6,
        ActiveCommsComposite = 7,
        MixedComposite = 8,
        MenuActionSource = 10,
        DefaultCallActionSource = 11
    };
    Q_ENUM(SourceType)

    explicit Source(QObject* parent = nullptr);

    // What can be done with this source now, in the source's order.
    virtual QList<ActionData> getActions();
    virtual int getSourceType();
    // Whether the source's actions may be combined with those of other sources in a selection.
    virtual bool supportsIntersectedActions() const;
    // The address requests name the source by (a number, a chat address); empty when none.
    virtual QString getAddress() const;

signals:
    // The offer changed; providers read getActions() again.
    void actionsChanged();
};

} // namespace Actions
} // namespace Zelcor
