#pragma once
// A second start's argument list as one message text, with every argument's boundaries kept.
//
// Frame: "argv!", then for each argument its length in UTF-16 code units (decimal, no sign, no
// leading zero), ":" and the argument itself. {"velmora", "--kelo:x"} is
// "argv!7:velmora8:--kelo:x". The lengths say where each argument ends, so nothing an argument
// holds ("--", blanks, quotes, line breaks, digits and colons) can end it early or begin another.

#include <QString>
#include <QStringList>

#include <optional>

namespace SingleApp {

QString encodeArgumentList(const QStringList& arguments);

// The arguments of a frame; nothing unless the whole text is one well-formed frame.
// decodeArgumentList(encodeArgumentList(list)) is list, and a text that decodes is the encoding
// of what it decodes to.
std::optional<QStringList> decodeArgumentList(const QString& frame);

} // namespace SingleApp
