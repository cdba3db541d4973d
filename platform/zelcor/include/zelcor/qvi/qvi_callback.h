#pragma once
// Errors of a call placed through the phone server (the server rings the user's desk phone,
// then the number).

#include <QObject>

namespace Zelcor {
namespace Qvi {

class QviCallback
{
    Q_GADGET
public:
    // ServiceRefused: the server refused a service change; its own text and code come with it.
    enum Error { NoError = 0, ServerError = 1, InvalidNumber = 2, NotAuthorized = 4, ServiceRefused = 6 };
    Q_ENUM(Error)
};

} // namespace Qvi
} // namespace Zelcor
