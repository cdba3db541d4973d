/*
 * Finds the gaps of a .ts file by letting lupdate merge the current source texts into a temporary
 * copy and reading that copy back as XML. TranslationAudit::run leads: it copies, starts lupdate,
 * passes the merged file to readGaps and then searches lupdate's own output for misfiled texts.
 * readGaps collects one Message at a time and gives it to addGaps at the closing tag, which judges
 * it with placeholderMismatch. All steps append to the caller's list and none clears it, so file
 * gaps come before misfiled ones.
 */
#include "translation_audit.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The options of the build's kelo_lupdate target (cmake/KeloTranslations.cmake).
const QStringList lupdateOptions { QStringLiteral("-silent"), QStringLiteral("-extensions"),
    QStringLiteral("cpp,h,ui,qml,js"), QStringLiteral("-locations"), QStringLiteral("none"),
    QStringLiteral("-source-language"), QStringLiteral("en") };

QSet<QString> placeholders(const QString& text)
{
    // The capture leaves out "%" and "L", so "%L1" and "%1" both give "1" and may stand for each
    // other. As a set, a placeholder used twice counts once.
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

int mnemonics(QString text)
{
    // "&&" shows one ampersand; "&amp;" and "&#38;" are rich-text entities; "& " is plain text.
    static const QRegularExpression entity(QStringLiteral("&#?\\w+;"));
    // "&&" has to go before the entities: "A&&B;C" becomes "AB;C" with no mnemonic, while removing
    // entities first would cut "&B;" and leave "A&C", which counts one.
    text.remove(QStringLiteral("&&"));
    text.remove(entity);
    int count = 0;
    // The bound keeps at(i + 1) in range, also for an empty text, and means that an ampersand at
    // the very end is not counted.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && !text.at(i + 1).isSpace())
            ++count;
    }
    return count;
}

QString sortedList(const QSet<QString>& set)
{
    // A QSet has no dependable order, so the list is sorted to keep messages stable. It sorts as
    // text: "10" comes before "2".
    QStringList list = set.values();
    list.sort();
    return list.isEmpty() ? QStringLiteral("none") : QLatin1Char('%') + list.join(QStringLiteral(" %"));
}

// One message element as read so far. A plural message fills forms and leaves translation empty,
// any other does the reverse; an empty type means finished.
struct Message
{
    QString source;
    QString comments;
    QString type;
    QString translation;
    QStringList forms;
    bool plural = false;
};

void addGaps(const QString& context, const Message& message, QList<TranslationGap>* gaps)
{
    // lupdate gives these types to messages whose text it no longer finds in the sources, so
    // nobody needs their translation.
    if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
        return;
    const auto gap = [&](const QString& reason) { gaps->append({ context, message.source, reason }); };
    // Both kinds of message become one list, so the checks below serve both. Only a plural message
    // without any numerusform can make it empty.
    const QStringList forms = message.plural ? message.forms : QStringList { message.translation };
    // Tested before emptiness, so a new text, which is both unfinished and empty, yields this one
    // gap and not two.
    if (message.type == QLatin1String("unfinished")) {
        gap(QStringLiteral("no finished translation"));
        return;
    }
    if (forms.isEmpty() || std::any_of(forms.cbegin(), forms.cend(), [](const QString& f) { return f.isEmpty(); })) {
        gap(message.plural ? QStringLiteral("a plural form is empty") : QStringLiteral("empty translation"));
        return;
    }
    // A text marked DO NOT TRANSLATE is a key whose wording the translation files carry
    // ("expiredUserError"): it needs a translation, but shares nothing with it.
    if (message.comments.contains(QLatin1String("DO NOT TRANSLATE")))
        return;
    // Each plural form is held against the same source, so every form needs its %n. The first
    // mismatch ends the loop: a message adds at most one gap.
    for (const QString& form : forms) {
        const QString mismatch = TranslationAudit::placeholderMismatch(message.source, form);
        if (!mismatch.isEmpty()) {
            gap(mismatch + QStringLiteral(" in \"") + form + QLatin1Char('"'));
            return;
        }
    }
}

} // namespace

QString TranslationGap::describe() const
{
    return context + QStringLiteral(": \"") + source + QStringLiteral("\" (") + reason + QLatin1Char(')');
}

TranslationAudit::TranslationAudit(const QString& lupdate, const QStringList& sourceFolders, bool pluralOnly)
    : m_Lupdate(lupdate)
    , m_SourceFolders(sourceFolders)
    , m_PluralOnly(pluralOnly)
{ }

QString TranslationAudit::placeholderMismatch(const QString& source, const QString& translation)
{
    const QSet<QString> wanted = placeholders(source);
    const QSet<QString> given = placeholders(translation);
    // The two-argument arg() fills both places in one pass. Chained calls would take the "%1"
    // inside the first inserted list for a place marker and put the second list there.
    if (wanted != given)
        return QStringLiteral("placeholders %1 instead of %2").arg(sortedList(given), sortedList(wanted));
    const int wantedMnemonics = mnemonics(source);
    const int givenMnemonics = mnemonics(translation);
    if (wantedMnemonics != givenMnemonics)
        return QStringLiteral("%1 mnemonic ampersand(s) instead of %2").arg(givenMnemonics).arg(wantedMnemonics);
    return QString();
}

bool TranslationAudit::run(const QString& tsFile, QList<TranslationGap>* gaps, QString* error) const
{
    // lupdate merges into a copy: the checked file stays as it is.
    QTemporaryDir folder;
    const QString merged = folder.filePath(QStringLiteral("merged.ts"));
    if (!folder.isValid() || !QFile::copy(tsFile, merged)) {
        *error = QStringLiteral("cannot copy %1 to a temporary folder").arg(tsFile);
        return false;
    }
    // QFile::copy carries the permissions over, so a read-only .ts file would give a copy that
    // lupdate cannot write to.
    QFile::setPermissions(merged, QFile::ReadOwner | QFile::WriteOwner);
    QStringList arguments = lupdateOptions;
    if (m_PluralOnly)
        arguments << QStringLiteral("-pluralonly") << QStringLiteral("-target-language") << QStringLiteral("en");
    // Each source folder is also an include path, as for kelo_lupdate: lupdate needs a class's
    // header to file its texts under the class's full name.
    for (const QString& folderPath : m_SourceFolders)
        arguments << QStringLiteral("-I") << folderPath;
    arguments << m_SourceFolders << QStringLiteral("-ts") << merged;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // -silent keeps the progress lines out; what lupdate cannot parse it still reports.
    lupdate.start(m_Lupdate, arguments);
    // A program that cannot be started also ends here, since waitForFinished then returns false.
    // The limit is four minutes; the merged channels put lupdate's error output into the message.
    if (!lupdate.waitForFinished(240000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        *error = QStringLiteral("%1 failed (%2): %3")
                     .arg(m_Lupdate, lupdate.errorString(), QString::fromLocal8Bit(lupdate.readAll()));
        return false;
    }
    if (!readGaps(merged, gaps, error))
        return false;
    // The output is still unread at this point, because the other readAll runs only on the failure
    // path.
    addMisfiledTexts(QString::fromLocal8Bit(lupdate.readAll()), gaps);
    return true;
}

void TranslationAudit::addMisfiledTexts(const QString& lupdateOutput, QList<TranslationGap>* gaps)
{
    // "<file>:<line>: Qualifying with unknown namespace/class ::Name": lupdate could not read the
    // class, so the texts there went under a context that tr() never asks for.
    static const QRegularExpression misfiled(
        QStringLiteral("^(.+:\\d+): (Qualifying with unknown namespace/class .*|Class '.*' lacks Q_OBJECT macro)$"),
        QRegularExpression::MultilineOption);
    auto it = misfiled.globalMatch(lupdateOutput);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The place takes the context field and lupdate's complaint the source field, so
        // describe() prints: store.cpp:5: "Qualifying with ..." (the texts ...).
        gaps->append({ match.captured(1), match.captured(2),
            QStringLiteral("the texts of this function are filed under a context that tr() never looks up") });
    }
}

bool TranslationAudit::readGaps(const QString& tsFile, QList<TranslationGap>* gaps, QString* error)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(tsFile, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText consumes the end tags of the elements it reads, so the message's own end
        // tag arrives here with all its parts collected.
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            addGaps(context, message, gaps);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            // Emptied so that the next name element, and only the first one, sets the context.
            context.clear();
        } else if (name == QLatin1String("name") && context.isEmpty()) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment") || name == QLatin1String("extracomment")) {
            message.comments += xml.readElementText() + QLatin1Char('\n');
        } else if (name == QLatin1String("translation")) {
            // The text of a plural translation must not be read here: that would swallow the
            // numerusform children, which the loop has to meet as elements of their own.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.plural)
                message.translation = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (name == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
        }
    }
    // atEnd() is also true after a parse error, so the loop ends the same way for both. Gaps found
    // before the error stay in the list although the result is false.
    if (xml.hasError()) {
        *error = QStringLiteral("%1 line %2: %3").arg(tsFile).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}
