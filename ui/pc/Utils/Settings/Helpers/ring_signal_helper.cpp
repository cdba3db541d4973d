/*
 * Reads the list of ring sounds from XML, offers it as drop-down choices and writes the user's
 * pick to the settings. Choices are pairs of shown description and file: buildRingSignalChoices()
 * makes them, and ringSignalFile() later maps a description back to its file. Two settings work
 * together, a file and an enabled flag, so silence is stored as a flag and not as a file. Sound
 * files picked by the user pass soundFileProblem() before they are stored.
 */
#include "Utils/Settings/Helpers/ring_signal_helper.h"

#include "qor/xml/parser.h"
#include "zelcor/setting/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace Utils {
namespace Settings {
namespace Helpers {

// Marks the "None" choice inside a choice list. storeRingSignalChoice() compares against it and
// turns it into a cleared enabled flag, so this text is not written as a file.
const QString RingSignalHelper::NoRingSignalFile = QStringLiteral("none-ring-signal");

namespace {
QString attribute(const Qor::Xml::Element& element, const char* name)
{
    return element.getAttribute(name).Value().toQString();
}

bool flag(const Qor::Xml::Element& element, const char* name)
{
    return element.getAttribute(name).Value().toBool(false, true, nullptr);
}

bool isResourcePath(const QString& path)
{
    // Both spellings of a Qt resource path count, ":/" as QFile takes it and "qrc:/" as a URL.
    return path.startsWith(QLatin1String(":/"), Qt::CaseInsensitive)
        || path.startsWith(QLatin1String("qrc:/"), Qt::CaseInsensitive);
}

bool isDefaultOf(const RingSignal& row, Sounds::DefaultRing kind)
{
    return kind == Sounds::DefaultRing::IncomingCall ? row.isDefault : row.isDefaultTeamTelephony;
}

// The list writes the standard ring in English; it is shown in the user's language.
QString shownDescription(const RingSignal& row)
{
    if (row.description.compare(QLatin1String("standard ring signal"), Qt::CaseInsensitive) == 0)
        return RingSignalHelper::tr("Standard ring signal");
    return row.description;
}
} // namespace

// Rows are appended to whatever the catalog already holds. When the file cannot be opened or the
// root element is invalid, the catalog stays unchanged; error may be null.
void RingSignalHelper::readRingSignals(QList<RingSignal>& catalog, const QString& listPath, QString* error)
{
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot be opened");
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString text = stream.readAll();
    file.close();

    const Qor::Xml::Element root = Qor::Xml::Parser::parse(Qor::Bytes(text.toUtf8()), 0, error);
    if (!root.isValid())
        return;
    for (const Qor::Xml::Element& child : root.Children()) {
        // Other child elements are passed over, so they do not turn into empty rows.
        if (child.Name() != Qor::Bytes("ringer"))
            continue;
        RingSignal row;
        row.file = attribute(child, "file");
        row.description = attribute(child, "description");
        row.isDefault = flag(child, "default");
        row.isDefaultTeamTelephony = flag(child, "defaultTeamTelephony");
        catalog.append(row);
    }
}

// Builds the list in a fixed order: "Select other...", the user's own file if there is one, the
// catalog rows, then "None". For example, with nothing stored and ringing enabled, currentChoice
// becomes the description of the row marked as default for this kind. It stays empty if a stored
// resource path matches no row.
void RingSignalHelper::buildRingSignalChoices(RingSignalChoices& choices, QString& currentChoice,
    const QList<RingSignal>& catalog, const Zelcor::Setting::SettingKey& fileKey,
    const Zelcor::Setting::SettingKey& enabledKey, Sounds::DefaultRing kind)
{
    choices.clear();
    currentChoice.clear();
    choices.append({ tr("Select other..."), QString() });

    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::User);
    const QString storedFile = settings.value(fileKey).toString();
    const bool enabled = settings.value(enabledKey, true).toBool();

    const QString ownFile = QFileInfo(storedFile).filePath();
    // A stored resource path is a built-in sound and is matched against the catalog below; any
    // other path gets its own entry, with the path as its description.
    if (!ownFile.isEmpty() && !isResourcePath(ownFile)) {
        choices.append({ ownFile, ownFile });
        currentChoice = ownFile;
    }
    for (const RingSignal& row : catalog) {
        const QString description = shownDescription(row);
        choices.append({ description, row.file });
        // The default row applies only while no file is stored. If several rows match, the last
        // one wins.
        if (row.file == storedFile || (storedFile.isEmpty() && isDefaultOf(row, kind)))
            currentChoice = description;
    }
    choices.append({ tr("None"), NoRingSignalFile });
    // Checked last so that a disabled ring shows "None" whatever file is stored. This relies on
    // "None" being the last entry appended.
    if (!enabled)
        currentChoice = choices.last().first;
}

QStringList RingSignalHelper::ringSignalDescriptions(const RingSignalChoices& choices)
{
    QStringList descriptions;
    descriptions.reserve(choices.size());
    for (const RingSignalChoice& choice : choices)
        descriptions.append(choice.first);
    return descriptions;
}

// The first match wins, so rows that share a description all lead to the first one's file. An
// unknown description gives an empty string, the same result as "Select other...".
QString RingSignalHelper::ringSignalFile(const QString& description, const RingSignalChoices& choices)
{
    for (const RingSignalChoice& choice : choices) {
        if (choice.first == description)
            return choice.second;
    }
    return QString();
}

// Returns a message for the user, or an empty string if the file passes. The checks run from
// existence to content, so the message names the first obstacle; a file of exactly the maximum
// size is accepted.
QString RingSignalHelper::soundFileProblem(const QString& path)
{
    const QFileInfo info(path);
    const QString shown = info.fileName();
    if (!info.exists())
        return tr("The sound file %1 cannot be found.").arg(shown);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return tr("The sound file %1 cannot be read.").arg(shown);
    if (file.size() > MaximumSoundFileSize)
        return tr("The sound file %1 is larger than %2 MB.").arg(shown).arg(MaximumSoundFileSize / (1024 * 1024));
    const QByteArray header = file.read(12);
    // A WAV file begins with "RIFF", four bytes of size, then "WAVE" at offset 8, hence the 12
    // bytes read. The size test catches files too short for this header.
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return tr("The file %1 is not a WAV sound.").arg(shown);
    return QString();
}

void RingSignalHelper::storeRingSignalChoice(const QString& description, const RingSignalChoices& choices,
    const Zelcor::Setting::SettingKey& fileKey, const Zelcor::Setting::SettingKey& enabledKey)
{
    const QString file = ringSignalFile(description, choices);
    Zelcor::Setting::Settings settings(enabledKey.type());
    const bool rings = file != NoRingSignalFile;
    settings.setValue(enabledKey, rings);
    // For "None" the file setting is left alone, so the earlier sound is still stored when ringing
    // is enabled again.
    if (rings)
        settings.setValue(fileKey, file);
}

QString RingSignalHelper::storeRingSignalFile(
    const QString& path, const Zelcor::Setting::SettingKey& fileKey, const Zelcor::Setting::SettingKey& enabledKey)
{
    // The file is checked before the settings are opened, so a rejected one leaves both values as
    // they were. The returned message is empty on success.
    const QString problem = soundFileProblem(path);
    if (!problem.isEmpty())
        return problem;
    Zelcor::Setting::Settings settings(fileKey.type());
    settings.setValue(fileKey, path);
    // A file picked after "None" is meant to ring.
    settings.setValue(enabledKey, true);
    return QString();
}

} // namespace Helpers
} // namespace Settings
} // namespace Utils
