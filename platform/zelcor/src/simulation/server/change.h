#pragma once
// Answers the server's domains give to a change: accepted, or refused with the server's error code
// and text.

#include "zelcor/simulation/server_results.h"

namespace Zelcor {
namespace Simulation {

namespace ServerError {
const int BadRequest = 400;
const int Forbidden = 403;
const int NotFound = 404;
} // namespace ServerError

inline ChangeResult accepted()
{
    ChangeResult result;
    result.accepted = true;
    return result;
}

inline ChangeResult refused(int code, const QString& text)
{
    ChangeResult result;
    result.code = code;
    result.text = text;
    return result;
}

// Fills an optional error text.
inline void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace Simulation
} // namespace Zelcor
