#pragma once
// The texts of the application's error boxes, looked up by the number the core library reports.
// A number is checked against the table before anything is read from it: a number no row names
// gets the table's answer for any other value and is never held as one of the library's enums.
// The texts are translated in the context "Application" when they are looked up.

#include <QString>

namespace ApplicationErrorTexts {

struct Box
{
    QString title;
    QString text;
};

// The box of a sign-in or session error (the session's error number). Errors without a row of
// their own get the configuration-error box; with a PIV-card sign-in the authentication errors
// (2 and 6) get the card's box.
Box sessionError(int error, bool pivSignIn);

// The text of lost key storage by key type number; empty for a number that names none of the
// kinds the program reports (nothing is shown for it).
QString keyStorageLoss(int keyType);

} // namespace ApplicationErrorTexts
