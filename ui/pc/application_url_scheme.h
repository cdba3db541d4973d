#pragma once
// Per-user registration of the program's link scheme, so links start the program with the link
// as an argument beginning "--<scheme>:".

#include <QString>

namespace Utils {

// The key of a scheme below the current user's classes.
QString urlSchemeKeyPath(const QString& scheme);

// With true writes the scheme's entries for the executable, and makes the program the desktop's
// handler of the scheme's links (WinApi::Xdg::registerLinkHandler, under the desktop file name
// the application gave); with false removes the scheme's key with everything below it and the
// desktop entry written for it. False when a write or the removal failed (each failure is logged).
bool registerUrlScheme(bool enable, const QString& name, const QString& scheme, const QString& executablePath);

// The program's own scheme "kelo" for the running executable.
bool registerKeloUrlScheme(bool enable);

} // namespace Utils
