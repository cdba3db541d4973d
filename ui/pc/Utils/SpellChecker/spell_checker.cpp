/*
 * Wraps a Hunspell engine whose two files live in a writable folder and are filled in from the
 * resources when missing. The constructor either builds the engine or leaves it null, and spell()
 * and suggest() both treat null as nothing to correct. Suggestions come from Hunspell and are then
 * narrowed by edit distance.
 */
#include "Utils/SpellChecker/spell_checker.h"

#include "Utils/app_logging.h"
#include "Utils/string_helper.h"
#include "zelcor/utils/path.h"

#include <QFile>
#include <QFileInfo>

#include <hunspell.hxx>

namespace Utils {

namespace {
// A missing file is copied from the resources; one already there is never replaced.
QString dictionaryFile(const QString& dataFolder, const QString& resourceFolder, const QString& name)
{
    const QString path = dataFolder + QLatin1Char('/') + name;
    // A failed copy is not reported here; the constructor notices it when it checks for both
    // files.
    if (!QFileInfo::exists(path))
        QFile::copy(resourceFolder + QLatin1Char('/') + name, path);
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

SpellChecker& SpellChecker::instance()
{
    static SpellChecker checker(Zelcor::Utils::Path::writableDataPath(), QStringLiteral(":/spellchecker"));
    return checker;
}

SpellChecker::SpellChecker(const QString& dataFolder, const QString& resourceFolder, QObject* parent)
    : QObject(parent)
{
    const QString affix = dictionaryFile(dataFolder, resourceFolder, QStringLiteral("en_US.aff"));
    const QString dictionary = dictionaryFile(dataFolder, resourceFolder, QStringLiteral("en_US.dic"));
    // An engine over missing files would reject every word.
    if (!QFileInfo(affix).isFile() || !QFileInfo(dictionary).isFile()) {
        LOG_WARNING << "Spell checking is off: no dictionary at " << affix << " and " << dictionary;
        return;
    }
    m_Hunspell
        = std::make_unique<Hunspell>(QFile::encodeName(affix).constData(), QFile::encodeName(dictionary).constData());
}

// Defined here because the header only forward-declares Hunspell, and unique_ptr needs the
// complete type to delete it.
SpellChecker::~SpellChecker() = default;

bool SpellChecker::spell(const QString& word) const
{
    return !m_Hunspell || m_Hunspell->spell(word.toStdString());
}

QStringList SpellChecker::suggest(const QString& word) const
{
    QStringList suggestions;
    if (!m_Hunspell || spell(word))
        return suggestions;
    // Longer words may differ more: 8 characters allow a distance of 2, 9 characters allow 3.
    const int allowedDistance = word.size() > 8 ? 3 : 2;
    for (const std::string& candidate : m_Hunspell->suggest(word.toStdString())) {
        const QString suggestion = QString::fromStdString(candidate);
        if (StringHelper::editDistance(word, suggestion) <= allowedDistance)
            suggestions << suggestion;
        // Only accepted suggestions count towards the limit, so distant candidates do not use up
        // places.
        if (suggestions.size() == maximumSuggestions)
            break;
    }
    return suggestions;
}

} // namespace Utils
