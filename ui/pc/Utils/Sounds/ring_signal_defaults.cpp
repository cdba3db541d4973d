/*
 * Finds the ring file for a kind of call in three steps: the user setting, then the single marked
 * row of the ring list, then a built-in sound. The small helpers translate the kind into an
 * attribute name, a setting key and a built-in file. configuredRingFile() runs all three steps,
 * while defaultRingFile() skips the setting and writes nothing.
 */
#include "Utils/Sounds/ring_signal_defaults.h"

#include "Utils/app_logging.h"
#include "qor/xml/parser.h"
#include "zelcor/setting/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace Utils {
namespace Sounds {

namespace {
const char* attributeOf(DefaultRing kind)
{
    return kind == DefaultRing::IncomingCall ? "default" : "defaultTeamTelephony";
}

QString builtInRing(DefaultRing kind)
{
    return kind == DefaultRing::IncomingCall ? Files::BuiltInIncomingRing : Files::BuiltInBusyLampRing;
}

Zelcor::Setting::SettingKey settingOf(DefaultRing kind)
{
    if (kind == DefaultRing::IncomingCall)
        return Zelcor::Setting::Keys::IncomingRingFile;
    return Zelcor::Setting::Keys::BusyLampRingFile;
}

// The files of every row marked as that kind's default, in document order; an error text when
// the list cannot be read.
QStringList markedFiles(DefaultRing kind, const QString& listPath, QString& error)
{
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot be opened");
        return {};
    }
    // The parser gets the same error text, so listedDefault() can log its reason.
    const Qor::Xml::Element root = Qor::Xml::Parser::parse(Qor::Bytes(file.readAll()), 0, &error);
    if (!root.isValid())
        return {};
    QStringList files;
    for (const Qor::Xml::Element& child : root.Children()) {
        if (child.Name() == Qor::Bytes("ringer") && child.getAttribute(attributeOf(kind)).Value() == Qor::Bytes("true"))
            files.append(child.getAttribute("file").Value().toQString());
    }
    return files;
}

// The list's default of that kind; empty (with one log record) when the list gives none.
QString listedDefault(DefaultRing kind, const QString& listPath)
{
    QString error;
    const QStringList files = markedFiles(kind, listPath, error);
    // Exactly one marked row is accepted; picking among several would make the ring depend on row
    // order.
    if (files.size() == 1 && QFileInfo(files.first()).isFile())
        return files.first();
    // A read or parse error keeps its own text. Otherwise the count decides: 0 files means no
    // marked row, 2 gives "2 rows are marked default" for incoming calls, and 1 gets here only
    // when its file is missing.
    if (error.isEmpty() && files.isEmpty())
        error = QStringLiteral("no row is marked %1").arg(QLatin1String(attributeOf(kind)));
    else if (error.isEmpty() && files.size() > 1)
        error = QStringLiteral("%1 rows are marked %2").arg(files.size()).arg(QLatin1String(attributeOf(kind)));
    else if (error.isEmpty())
        error = QStringLiteral("the default row's file %1 is not there").arg(files.first());
    LOG_WARNING << "Ring list " << listPath << ": " << error << "; the built-in ring " << builtInRing(kind)
                << " rings instead";
    return QString();
}
} // namespace

QString defaultRingFile(DefaultRing kind, const QString& listPath)
{
    const QString listed = listedDefault(kind, listPath);
    return listed.isEmpty() ? builtInRing(kind) : listed;
}

QString configuredRingFile(DefaultRing kind)
{
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::User);
    const QString stored = settings.value(settingOf(kind)).toString();
    // A stored name is returned without looking at the list or checking that the file exists.
    if (!stored.isEmpty())
        return stored;
    const QString listed = listedDefault(kind, Files::RingSignalList);
    if (listed.isEmpty())
        return builtInRing(kind);
    // Only a listed default is stored; from then on the setting wins, even if the list later marks
    // another row.
    settings.setValue(settingOf(kind), listed);
    return listed;
}

} // namespace Sounds
} // namespace Utils
