#pragma once
// How a contact card opens: 0 not at all, 2 to add the contact, 4 the user's own card.

#include <QObject>

namespace Zelcor {
namespace Utils {

class ContactCardModes
{
    Q_GADGET
public:
    enum Mode { None = 0, View = 1, Add = 2, Edit = 3, Own = 4 };
    Q_ENUM(Mode)
};

} // namespace Utils
} // namespace Zelcor
