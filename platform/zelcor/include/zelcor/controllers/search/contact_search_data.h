#pragma once
// What a directory search asks for: the text (a '*' stands for any characters) and the fields to
// search, as a bit mask (0xFFFFFFFF: every field). Default-constructed: no text, the whole
// directory.

#include <QString>

namespace Zelcor {
namespace Controllers {
namespace Search {

class ContactSearchData
{
public:
    static constexpr unsigned int AllFields = 0xFFFFFFFF;

    ContactSearchData() = default;
    ContactSearchData(const QString& text, unsigned int fields)
        : m_Text(text)
        , m_Fields(fields)
    { }

    QString text() const { return m_Text; }
    unsigned int fields() const { return m_Fields; }
    // The text without its wildcards: what every result must contain.
    QString searchedText() const;

private:
    QString m_Text;
    unsigned int m_Fields = AllFields;
};

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
