#pragma once
// What the simulated server answers a sign-in and a change with.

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

} // namespace Simulation
} // namespace Zelcor
