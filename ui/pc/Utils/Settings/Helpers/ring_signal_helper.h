#pragma once
// Reads the ring list and turns it, with the user's two settings of one ring (the chosen file and
// whether it rings at all), into the choices of a ring-signal drop-down: "Select other..." to pick
// a sound file, the user's own file when one is chosen, the rows of the list, and "None".
// A QObject for its translation context only; it has no instances.

#include "Utils/Settings/Helpers/ring_signal.h"
#include "Utils/Sounds/ring_signal_defaults.h"
#include "Utils/Sounds/sound_files.h"
#include "zelcor/setting/setting_key.h"

#include <QObject>
#include <QStringList>

namespace Utils {
namespace Settings {
namespace Helpers {

class RingSignalHelper : public QObject
{
    Q_OBJECT
public:
    // The file of the "None" choice; it is never played nor stored as a file.
    static const QString NoRingSignalFile;

    // Appends one row per `ringer` element of the list; the catalog is not cleared. A list that
    // cannot be read or parsed adds nothing; error, when given, then receives the reason.
    static void readRingSignals(
        QList<RingSignal>& catalog, const QString& listPath = Sounds::Files::RingSignalList, QString* error = nullptr);
    // Rebuilds the choices and the current choice. kind says whose default rows count when
    // the file key holds nothing: the incoming call's or the team line's.
    static void buildRingSignalChoices(RingSignalChoices& choices, QString& currentChoice,
        const QList<RingSignal>& catalog, const Zelcor::Setting::SettingKey& fileKey,
        const Zelcor::Setting::SettingKey& enabledKey, Sounds::DefaultRing kind);
    static QStringList ringSignalDescriptions(const RingSignalChoices& choices);
    // The file of the first choice with exactly that description; empty when there is none.
    static QString ringSignalFile(const QString& description, const RingSignalChoices& choices);

    // Why a sound file the user picked cannot ring, for the user to read; empty when it can: it
    // must be there, readable, a WAV sound, and no larger than MaximumSoundFileSize.
    static QString soundFileProblem(const QString& path);
    static constexpr qint64 MaximumSoundFileSize = 10 * 1024 * 1024;

    // Stores the choice of that description: whether it rings under enabledKey and, unless it is
    // "None", its file under fileKey.
    static void storeRingSignalChoice(const QString& description, const RingSignalChoices& choices,
        const Zelcor::Setting::SettingKey& fileKey, const Zelcor::Setting::SettingKey& enabledKey);
    // Stores a sound file the user picked, which is then meant to ring. Returns why it cannot
    // ring, storing nothing, or empty once stored.
    static QString storeRingSignalFile(
        const QString& path, const Zelcor::Setting::SettingKey& fileKey, const Zelcor::Setting::SettingKey& enabledKey);
};

} // namespace Helpers
} // namespace Settings
} // namespace Utils
