/*
 * Looks up a fixed set of English marker words in one translation file after another and collects
 * the results in three lists. Each file is loaded into a temporary translator that is not
 * installed in the application, so the language the program currently runs in does not affect the
 * outcome.
 */
#include "Utils/ConferenceRoom/calendar_words.h"

#include <QCoreApplication>
#include <QTranslator>

namespace Utils {
namespace ConferenceRoom {

namespace {

// Marked for translation in the console window's context; translated per language below.
const char* const myRoomWord = QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "My Room");
const char* const roomWord = QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Room");
// Both loops below run over this array, so a new keyword needs only an entry here. Its order is
// also the order of the English keywords in the result.
const char* const keywordTexts[] = {
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Conference PIN"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Conference ID"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Participant PIN"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "PIN"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Access code"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Pass code"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "pc"),
};

// A text without a translation comes back empty and is skipped. The comparison respects case: a
// translation "PIN" is dropped as a duplicate of the English word, while "Pin" would be added.
void addTranslation(QStringList& list, const QTranslator& translator, const char* context, const char* text)
{
    const QString translated = translator.translate(context, text);
    if (!translated.isEmpty() && !list.contains(translated, Qt::CaseSensitive))
        list.append(translated);
}

} // namespace

// The English words go in first, so no list is empty even without language codes. The context must
// be the one the words are marked with above, or no translation is found.
CalendarWords collectCalendarWords(const QStringList& languageCodes, const char* context)
{
    CalendarWords words;
    words.myRoom.append(QString::fromLatin1(myRoomWord));
    words.room.append(QString::fromLatin1(roomWord));
    for (const char* keyword : keywordTexts)
        words.keywords.append(QString::fromLatin1(keyword));
    for (const QString& code : languageCodes) {
        QTranslator translator;
        // For the code "de" this looks for ui_de in the resources. A language that cannot be
        // loaded is skipped, and the others still count.
        if (!translator.load(QStringLiteral("ui_") + code, QStringLiteral(":/translations")))
            continue;
        addTranslation(words.myRoom, translator, context, myRoomWord);
        addTranslation(words.room, translator, context, roomWord);
        for (const char* keyword : keywordTexts)
            addTranslation(words.keywords, translator, context, keyword);
    }
    return words;
}

} // namespace ConferenceRoom
} // namespace Utils
