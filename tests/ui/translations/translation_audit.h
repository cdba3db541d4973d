#pragma once
// Finds the texts of a program that one of its translation files leaves open: lupdate gathers
// every translatable text of the sources into a temporary copy of the file, which is then read
// for texts without a finished translation and for translations that lose a placeholder or a
// menu mnemonic of their source.

#include <QList>
#include <QString>
#include <QStringList>

struct TranslationGap
{
    QString context;
    QString source;
    QString reason;

    // "Context: "source" (reason)", one line of a failure message.
    QString describe() const;
};

class TranslationAudit
{
public:
    // pluralOnly: the file is of the sources' own language, which carries the plural texts alone.
    TranslationAudit(const QString& lupdate, const QStringList& sourceFolders, bool pluralOnly);

    // Every gap of tsFile against the sources, in the file's order; false with error set when
    // lupdate cannot run or the file cannot be read.
    bool run(const QString& tsFile, QList<TranslationGap>* gaps, QString* error) const;

    // What a translation lacks of its source, or an empty text when it keeps all: the same
    // placeholders %1..%99, %L1 and %n, and as many mnemonic ampersands ("&&" and entities
    // such as "&amp;" are none).
    static QString placeholderMismatch(const QString& source, const QString& translation);

    // Reads a merged .ts file; false with error set when it is no well-formed translation file.
    static bool readGaps(const QString& tsFile, QList<TranslationGap>* gaps, QString* error);

    // Adds a gap for each place lupdate reports it could not tell the class of (a header it
    // cannot parse): the context it gives those texts is not the one tr() asks for.
    static void addMisfiledTexts(const QString& lupdateOutput, QList<TranslationGap>* gaps);

private:
    QString m_Lupdate;
    QStringList m_SourceFolders;
    bool m_PluralOnly;
};
