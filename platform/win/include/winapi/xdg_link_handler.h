#pragma once
// Link schemes the freedesktop way, beside the registry's classes: a desktop link handler is a
// desktop entry whose MimeType names "x-scheme-handler/<scheme>", and the user's default for a
// scheme is the entry that the associations (mimeapps.list) name for that type, as `xdg-mime
// query default` reads them.

#include <QString>

namespace WinApi {
namespace Xdg {

struct LinkHandler
{
    QString scheme; // "kelo"
    QString entryId; // "example.tarnel.Velmora.desktop"
    QString program; // full path of the program the links start
    QString name; // shown by the desktop's "open with" lists
    QString windowClass; // the program's window class, for the desktop's start-up feedback
};

// Makes the entry the default handler of the scheme's links. When no entry of that id that
// starts the program lies where the desktop looks for entries (the program is not installed, or
// installed elsewhere), writes one to the user's applications folder ($XDG_DATA_HOME/applications)
// first; an entry of the same id that the user wrote there is left alone. Then hands the default
// to `xdg-mime default` in the background, unless the associations already name the entry.
// False when nothing could be registered (each reason is logged).
bool registerLinkHandler(const LinkHandler& handler);
// Removes the entry that registerLinkHandler wrote to the user's folder, if any.
bool removeLinkHandlerEntry(const QString& entryId);

// The entry id that the user's associations name for links of the scheme and that exists; empty
// when none does.
QString defaultLinkHandler(const QString& scheme);
// The program the entry of that id (or at that path) starts: the first word of its Exec line,
// unquoted; empty when the entry is not found or has no Exec line.
QString entryProgram(const QString& entryIdOrPath);

// Exec's form of one argument: as it is when it holds no reserved character, else quoted (with
// backslashes for \ " ` $, then the value's own escape of each backslash); a percent sign
// doubled. Empty when the text cannot stand in an Exec line (empty, or a line break).
QString execArgument(const QString& text);

} // namespace Xdg
} // namespace WinApi
