#pragma once
// How contact lists sort: by first or last name (user setting 3), by the names' reading aid
// (furigana) when the language asks for it.

#include <QString>
#include <QVariant>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Models {

class Helper
{
public:
    static const char* firstName() { return "first name"; }
    static const char* lastName() { return "last name"; }

    // The user's choice; "first name" without a session or choice.
    static QString getPrimarySortField(const Sessions::SessionManagerBase* session);
    // Whether names sort by their reading aid in `language` (a language code).
    static bool furiganaSelected(const QVariant& language);
    // Order of two contacts under `primarySortField`: the chosen name, then the other, then the
    // display name, then the id.
    static bool contactLessThan(
        const Contacts::IContact* left, const Contacts::IContact* right, const QString& primarySortField);
};

} // namespace Models
} // namespace Zelcor
