#pragma once
// Spell checking of a chat input's text document: underlines misspelt words (never the word
// being typed), offers suggestions for the input's context menu, and capitalises the first word
// of a sentence and a lone "i" as the user types. Two user settings switch the features.

#include <QHash>
#include <QSyntaxHighlighter>
#include <QTextCursor>
#include <QVariantMap>

class QQuickTextDocument;

namespace Zelcor {
namespace Utils {
class SettingsValueBool;
}
} // namespace Zelcor

namespace Utils {

class SpellChecker;

class SpellCheckerHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
    Q_PROPERTY(QString wordName READ wordName CONSTANT)
    Q_PROPERTY(QString beginName READ beginName CONSTANT)
    Q_PROPERTY(QString endName READ endName CONSTANT)
public:
    static constexpr int invalidWordCount = -1;

    // Checks with the process's spell checker.
    explicit SpellCheckerHighlighter(QObject* parent);
    SpellCheckerHighlighter(SpellChecker& checker, QObject* parent);
    // Leaves the document before the base class takes its formats off it, which would reach
    // this object's slots half destroyed.
    ~SpellCheckerHighlighter() override;

    QString wordName() const { return QStringLiteral("word"); }
    QString beginName() const { return QStringLiteral("begin"); }
    QString endName() const { return QStringLiteral("end"); }

    // Attaches to a plain text document (null detaches); the QML input hands its own over
    // setDocument(QQuickTextDocument*).
    void attachDocument(QTextDocument* document);

public slots:
    void onSpellCheckerEnabledChanged(bool b);
    // Marks the word at the cursor as being edited: it stays unchecked until the cursor leaves.
    void setIgnoreHighlightInterval(const QTextCursor& cursor);
    void autoCapitalize();

public:
    Q_INVOKABLE void setDocument(QQuickTextDocument* doc);
    // Suggestions for a misspelt word; empty for a correct one or with checking off.
    Q_INVOKABLE QStringList checkAndSuggest(const QString& word) const;
    // {word, begin, end} of the word at a position; empty on a non-word character.
    Q_INVOKABLE QVariantMap closestWord(int cursorPosition) const;
    // A message was sent: words are counted and checked anew.
    Q_INVOKABLE void clearWordsCount();
    Q_INVOKABLE void clearIgnoreHighlightInterval(int cursorPosition);

protected:
    void highlightBlock(const QString& text) override;

private:
    bool isSpellCheckerEnabled() const;
    bool isToBeUnderlined(const QString& word) const;
    QChar characterAt(int position) const;

    SpellChecker& m_Checker;
    bool m_LastTextEndedInWord = true;
    Zelcor::Utils::SettingsValueBool* m_SpellCheckerEnabled;
    Zelcor::Utils::SettingsValueBool* m_AutoCapitalizationEnabled;
    int m_WordsCount = invalidWordCount;
    int m_IgnoreStart = -1;
    int m_IgnoreEnd = -1;
    QHash<QString, bool> m_WordCache; // as written: true when underlined
};

} // namespace Utils
