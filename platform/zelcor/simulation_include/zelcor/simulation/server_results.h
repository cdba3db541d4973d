#pragma once
// What the simulated server answers a sign-in, a change and the question who a party is with.

#include "zelcor/simulation/service_data.h"

#include <QString>

namespace Zelcor {
namespace Simulation {

struct SignInResult
{
    SignInError error = SignInError::Authentication;
    QString userName;
    QString displayName;
    QString directoryId;
    int passwordExpiryDays = -1;
    bool succeeded() const { return error == SignInError::None; }
};

struct ChangeResult
{
    bool accepted = false;
    int code = 0; // server error code of a refusal
    QString text; // server text of a refusal
};

// Who is at the other end of what the server pushes (a call, a share): a directory user, found by
// id or any of its addresses, or someone outside the directory known by an address only.
struct Party
{
    QString directoryId; // empty outside the directory
    QString displayName; // empty outside the directory
    QString jid; // empty outside the directory
    // Where a call to the party goes: its SIP address, else its work phone; outside the directory
    // the address it was resolved from.
    QString callAddress;
    bool inDirectory() const { return !directoryId.isEmpty(); }
};

} // namespace Simulation
} // namespace Zelcor
