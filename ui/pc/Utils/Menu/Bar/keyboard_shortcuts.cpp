/*
 * Maps the numeric shortcut values to key sequences through a constant table in which the value
 * itself is the row index. An entry holds either a Qt standard key, whose binding follows the
 * platform, or a fixed key combination. Both getShortcut() forms end in the same lookup, which
 * gives an empty sequence for a value outside the table and for an entry with no keys. A new enum
 * value therefore needs its row at the same position in the table.
 */
#include "Utils/Menu/Bar/keyboard_shortcuts.h"

#include "Utils/app_logging.h"

#include <QMetaEnum>

namespace Utils {
namespace {

// Plain ints, so that modifiers and key codes combine with | into the int that Entry::keys holds.
// On macOS Qt takes CTRL for the Command key and META for the Control key, so a Ctrl entry means
// Command there.
constexpr int Ctrl = Qt::CTRL;
constexpr int Shift = Qt::SHIFT;
constexpr int Alt = Qt::ALT;
constexpr int Meta = Qt::META;

// One entry per Shortcut value, in value order: a standard key or a key combination.
struct Entry
{
    // UnknownKey says that `keys` decides; any other value wins over `keys`. Standard keys suit
    // actions whose binding differs between platforms.
    QKeySequence::StandardKey standard;
    // Modifiers and key in one number: Ctrl | Qt::Key_M is 0x04000000 | 0x4D = 0x0400004D. With an
    // UnknownKey standard, 0 means the action has no shortcut.
    int keys;
};

// clang-format off
const Entry entries[] = {
    { QKeySequence::UnknownKey, 0 }, // sNone
    { QKeySequence::Undo, 0 },
    { QKeySequence::Redo, 0 },
    { QKeySequence::Copy, 0 },
    { QKeySequence::Cut, 0 },
    { QKeySequence::Paste, 0 },
    { QKeySequence::SelectAll, 0 },
    { QKeySequence::UnknownKey, Ctrl | Meta | Qt::Key_Space }, // sEmoji
    { QKeySequence::Find, 0 },
    { QKeySequence::FindNext, 0 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_M }, // sMinimize
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_W }, // sCloseWindow
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_Tab },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_Tab },
    { QKeySequence::UnknownKey, Ctrl | Alt | Qt::Key_Right },
    { QKeySequence::UnknownKey, Ctrl | Alt | Qt::Key_Left },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_Plus }, // sZoomIn
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_Minus },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_T }, // sAlwaysOnTop
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_O }, // sSignOut
    { QKeySequence::Preferences, 0 },
    { QKeySequence::HelpContents, 0 }, // sHelp
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_Q }, // sQuit
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_N }, // sNewChat
    { QKeySequence::UnknownKey, Ctrl | Alt | Qt::Key_N },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_F },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_Delete },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_N },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_Up },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_Down },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_P }, // sPullCall
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_P },
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | Qt::Key_P },
    { QKeySequence::Save, 0 }, // sSaveProfile
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_D },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_1 }, // sChat
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_2 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_3 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_4 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_5 },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_5 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_6 }, // sEmail
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_I },
    { QKeySequence::UnknownKey, 0 }, // sCallVoiceMail
    { QKeySequence::UnknownKey, 0 },
    { QKeySequence::UnknownKey, 0 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_Space }, // sMute
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_Greater },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_Less },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_H }, // sHoldCall
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_I },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_T },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_U }, // sOpenShareSelector
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_U },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_7 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_8 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_9 },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_S }, // sSendFile
    { QKeySequence::UnknownKey, Ctrl | Alt | Qt::Key_Asterisk },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_A },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_Y },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_B },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_O }, // sPresenceOffline
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_C },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_D },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_E },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_R }, // sMyRoom
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_W },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_2 },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_3 },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_4 },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_U }, // sOstrel
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_F1 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_F2 },
    { QKeySequence::UnknownKey, Ctrl | Qt::Key_F3 },
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_M }, // sShowMainWindow
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | Qt::Key_N },
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | Qt::Key_F11 },
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | 0x96 }, // sShowStyleView
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | Qt::Key_F },
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | Qt::Key_X },
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | Qt::Key_I },
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | Qt::Key_L },
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | Qt::Key_R },
    { QKeySequence::UnknownKey, Ctrl | Alt | Shift | Qt::Key_U }, // sUploadLogs
    { QKeySequence::UnknownKey, 0 }, // unused
    { QKeySequence::UnknownKey, Ctrl | Shift | Qt::Key_F12 }, // sEditAccessCode
};
// clang-format on

static_assert(
    sizeof(entries) / sizeof(entries[0]) == KeyboardShortcuts::sEditAccessCode + 1, "one entry per shortcut value");
// The assertion above catches a missing or surplus row, while this one catches shifted values: a
// new enumerator put between sHelp (21) and sQuit (22) would make sQuit 23 and stop the build.
// Neither notices two rows that have changed places, so the order of the table has to be checked
// by eye.
static_assert(KeyboardShortcuts::sCloseWindow == 11 && KeyboardShortcuts::sSignOut == 19
        && KeyboardShortcuts::sHelp == 21 && KeyboardShortcuts::sQuit == 22 && KeyboardShortcuts::sMute == 46
        && KeyboardShortcuts::sShowSessionDebugWindow == 76 && KeyboardShortcuts::sEditAccessCode == 86,
    "shortcut values are stored and exchanged as numbers");

} // namespace

QKeySequence KeyboardShortcuts::getShortcut(Shortcut value)
{
    // The cast selects the int overload; without it the function would call itself without end. It
    // also gives an enum made from an arbitrary number the same range check.
    return getShortcut(int(value));
}

QKeySequence KeyboardShortcuts::getShortcut(int value)
{
    const int count = int(sizeof(entries) / sizeof(entries[0]));
    // The last valid value is 86 (sEditAccessCode), so 87 and -1 both end here. They are logged
    // and answered with an empty sequence, and the table is not read outside its bounds.
    if (value < 0 || value >= count) {
        const QMetaEnum metaEnum = QMetaEnum::fromType<Shortcut>();
        // The two-string arg() fills %1 and %2 in one step and the next one fills %3, so for the
        // value 90 the text ends in Shortcut(90).
        LOG_ERROR << "Trying to get shortcut for nonexistent key "
                  << QStringLiteral("%1::%2(%3)")
                         .arg(QLatin1String(metaEnum.scope()), QLatin1String(metaEnum.name()))
                         .arg(value)
                  << ", giving empty";
        return QKeySequence();
    }
    const Entry& entry = entries[value];
    // Value 3 finds Copy and takes the platform's first binding for it. Value 11 finds UnknownKey
    // and goes on to the fixed keys, Ctrl | Qt::Key_W. A standard key without a binding on the
    // platform gives an empty sequence.
    if (entry.standard != QKeySequence::UnknownKey)
        return QKeySequence(entry.standard);
    // Zero stands for no shortcut, as for sNone or sCallVoiceMail, and becomes an empty sequence
    // rather than one built from key code 0.
    return entry.keys ? QKeySequence(entry.keys) : QKeySequence();
}

} // namespace Utils
