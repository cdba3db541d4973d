/*
 * Looks an alert-info value up in a small fixed table of bundled ring sounds, and separately
 * recognises the value that asks for silence. The two checks are independent: the silent value
 * also yields an empty sound name, so only isSilentAlertInfo() tells it from an unknown one.
 */
#include "Utils/Sounds/alert_info_sound.h"

#include <utility>

namespace Utils {
namespace Sounds {

namespace {
bool sameAscii(const QByteArray& a, const char* b)
{
    // The whole value must match, angle brackets included.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

QString soundForAlertInfo(const QByteArray& alertInfo)
{
    static const std::pair<const char*, const char*> rings[] = {
        { "<http://127.0.0.1/Bellcore-dr2>", ":/sounds/dr2_LongLong.wav" },
        { "<http://127.0.0.1/Bellcore-dr3>", ":/sounds/dr3_ShortShortLong.wav" },
        { "<http://127.0.0.1/Bellcore-dr4>", ":/sounds/dr4_ShortLongShort.wav" },
        { "<http://127.0.0.1/Bellcore-dr5>", ":/sounds/dr5_Ringsplash.wav" },
    };
    for (const auto& ring : rings) {
        if (sameAscii(alertInfo, ring.first))
            return QString::fromLatin1(ring.second);
    }
    return QString();
}

bool isSilentAlertInfo(const QByteArray& alertInfo)
{
    return sameAscii(alertInfo, "<http://127.0.0.1/silent>");
}

} // namespace Sounds
} // namespace Utils
