#pragma once
// Texts the core library shows but the program translates.

#include <QString>

namespace Zelcor {
namespace Utils {

class StringProvider
{
public:
    virtual ~StringProvider();
    // The name shown for a participant without one; empty when emptyWanted is true.
    virtual QString missingNameText(bool emptyWanted) const = 0;
};

} // namespace Utils
} // namespace Zelcor
