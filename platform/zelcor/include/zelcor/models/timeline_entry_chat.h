#pragma once
// A chat of the history timeline, with the people it was held with: the other party of a
// one-to-one chat, or every other member of a chat with several people.

#include "zelcor/models/timeline_entry.h"

#include <QList>

namespace Zelcor {
namespace Models {

class TimelineEntryChat : public TimelineEntry
{
    Q_OBJECT
public:
    explicit TimelineEntryChat(QObject* parent = nullptr);

    // The user's stored contact of each member, in the members' order; an empty pointer for a
    // member the user has no contact of. A one-to-one chat has its other party alone.
    QList<Utils::SharedPointer<Contacts::IContact>> getContacts() const;
};

} // namespace Models
} // namespace Zelcor
