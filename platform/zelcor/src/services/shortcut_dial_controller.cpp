/*
 * Passes dial requests to whoever is connected to callToAddress and keeps the shortcut's key
 * sequence from the user settings. The sequence is read again on shortcutKeySequenceChanged, so
 * the settings must be written before that signal goes out.
 */
#include "zelcor/services/shortcut_dial_controller.h"

#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace Zelcor {
namespace Services {

ShortcutDialController::ShortcutDialController(QObject* parent)
    : QObject(parent)
{
    connect(this, &ShortcutDialController::shortcutKeySequenceChanged, this, &ShortcutDialController::takeKeySequence);
}

void ShortcutDialController::takeKeySequence()
{
    const Setting::Settings settings(Setting::SettingKey::User);
    // With the feature switched off the sequence is empty, whatever is stored.
    m_KeySequence = settings.value(Setting::Keys::HighlightCallEnabled, false).toBool()
        ? settings.value(Setting::Keys::HighlightCallKeySequence, QString()).toString()
        : QString();
}

bool ShortcutDialController::dial(const QString& address, bool confirmationRequired)
{
    // Refused unless a receiver takes it: no receiver, no call.
    bool accepted = false;
    // The receiver answers through `accepted`, so it has to run before emit returns.
    emit callToAddress(address, accepted, confirmationRequired);
    return accepted;
}

void ShortcutDialController::init(Sessions::SessionManagerBase* session)
{
    m_Session = session;
}

} // namespace Services
} // namespace Zelcor
