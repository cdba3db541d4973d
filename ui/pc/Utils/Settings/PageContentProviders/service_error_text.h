#pragma once
// The text of a failed request for a call service kept on the server: the server's own text
// with its code for a refusal (kind 6), the shared text of the other kinds, empty without error.

#include <QString>

namespace Utils {
namespace Settings {

QString serviceErrorText(int kind, int code, const QString& serverText);

} // namespace Settings
} // namespace Utils
