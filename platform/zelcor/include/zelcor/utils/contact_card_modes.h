#pragma once
// How a contact card shows its contact: 0 not at all, 2 to add the contact, 4 without changes
// (the user's own card, a read-only contact list).

#include <QObject>

namespace Zelcor {
namespace Utils {

class ContactCardModes
{
    Q_GADGET
public:
    enum Mode { None = 0, ViewMode = 1, AddMode = 2, EditMode = 3, ReadOnlyMode = 4 };
    Q_ENUM(Mode)
};

} // namespace Utils
} // namespace Zelcor
