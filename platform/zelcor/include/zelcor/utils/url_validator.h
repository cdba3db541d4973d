#pragma once
// Whether an address the user typed may be opened by the program: a web address (http or https)
// with a host, and nothing the browser would run or read from the machine.

#include <QUrl>

namespace Zelcor {
namespace Utils {

class URLValidator
{
public:
    static bool validateURL(const QUrl& url);
};

} // namespace Utils
} // namespace Zelcor
