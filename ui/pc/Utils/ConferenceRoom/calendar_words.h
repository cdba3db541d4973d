#pragma once
// The words by which the core library finds room and meeting details in calendar entries, in
// English and in every language the program ships.

#include <QStringList>

namespace Utils {
namespace ConferenceRoom {

struct CalendarWords
{
    QStringList myRoom;
    QStringList room;
    QStringList keywords;
};

// Each list starts with the English words, followed by their distinct translations (compared
// with case) from ":/translations/ui_<code>.qm" for each code, in the context `context`.
CalendarWords collectCalendarWords(const QStringList& languageCodes, const char* context);

} // namespace ConferenceRoom
} // namespace Utils
