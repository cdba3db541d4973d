#pragma once
// The process's spelling engine: an English dictionary (copied once from the resources into the
// writable data folder) behind a yes-or-no per word and a short list of close suggestions.
// Without a dictionary every word counts as correct and nothing is suggested.

#include <QObject>
#include <QStringList>

#include <memory>

class Hunspell;

namespace Utils {

class SpellChecker : public QObject
{
    Q_OBJECT
public:
    // At most this many suggestions are offered.
    static constexpr int maximumSuggestions = 5;

    // The process-wide checker over the writable data folder, made on first use.
    static SpellChecker& instance();

    // Uses "en_US.aff" and "en_US.dic" of dataFolder, copying missing ones from resourceFolder.
    SpellChecker(const QString& dataFolder, const QString& resourceFolder, QObject* parent = nullptr);
    ~SpellChecker() override;

    bool hasDictionary() const { return m_Hunspell != nullptr; }
    // True when the word is correct or there is no dictionary.
    bool spell(const QString& word) const;
    // Suggestions within a small edit distance of a misspelt word, the engine's best first.
    QStringList suggest(const QString& word) const;

private:
    std::unique_ptr<Hunspell> m_Hunspell;
};

} // namespace Utils
