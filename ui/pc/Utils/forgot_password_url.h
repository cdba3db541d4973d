#pragma once
// The forgotten-password help address, in the UI language.

#include <QUrl>

namespace Utils {

// The configured address with the query item "lang" set to the UI language (application
// setting 51) when one is chosen; empty when no address is configured.
QUrl forgotPasswordUrl();

} // namespace Utils
