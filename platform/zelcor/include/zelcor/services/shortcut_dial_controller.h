#pragma once
// Turns a dialling shortcut pressed in another program into a call request. The shortcut is the
// user's choice (user settings 57, on, and 58, the key sequence); shortcutKeySequenceChanged
// tells the controller to take the stored choice again. This desktop offers programs no
// system-wide shortcuts: the choice is kept, and isGlobalShortcutAvailable says that it cannot
// be taken.

#include <QObject>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
namespace Services {

class ShortcutDialController : public QObject
{
    Q_OBJECT
public:
    explicit ShortcutDialController(QObject* parent = nullptr);

    void init(Sessions::SessionManagerBase* session);
    Sessions::SessionManagerBase* session() const { return m_Session; }
    // A dialling shortcut was pressed on `address`: asks the program to call it. Whether the
    // program took the address.
    bool dial(const QString& address, bool confirmationRequired);
    // Whether the desktop lets the controller take a system-wide shortcut.
    bool isGlobalShortcutAvailable() const { return false; }
    // The shortcut taken from the settings at the last shortcutKeySequenceChanged; empty while
    // the user has it off.
    QString keySequence() const { return m_KeySequence; }

signals:
    void callToAddress(const QString& address, bool& accepted, bool confirmationRequired);
    // The user changed the shortcut or switched it on or off.
    void shortcutKeySequenceChanged();

private:
    void takeKeySequence();

    Sessions::SessionManagerBase* m_Session = nullptr;
    QString m_KeySequence;
};

} // namespace Services
} // namespace Zelcor
