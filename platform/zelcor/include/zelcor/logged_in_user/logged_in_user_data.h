#pragma once
// The user signed in to the desktop, when it differs from the user the program runs as.

#include <QString>

namespace Zelcor {
namespace LoggedInUser {

class LoggedInUserData
{
public:
    // The desktop user's security identifier; empty here: this platform has none, and the
    // program always runs as the desktop user.
    static QString getLoggedInUserSid() { return QString(); }
};

} // namespace LoggedInUser
} // namespace Zelcor
