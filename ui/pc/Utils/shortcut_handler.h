#pragma once
// The application's keyboard shortcuts; the session's diagnostic shortcuts exist only while a
// session allows them.

#include <QObject>
#include <QStringList>

namespace Utils {

class ShortcutHandler : public QObject
{
    Q_OBJECT
public:
    explicit ShortcutHandler(QObject* parent = nullptr);

    // settings: the session's settings object, which says which diagnostic shortcuts it allows.
    void enableSessionShortcuts(QObject* settings);
    void disableSessionShortcuts();
    bool sessionShortcutsEnabled() const { return m_SessionShortcutsEnabled; }
    // The slot names of the active shortcuts.
    QStringList activeShortcuts() const { return m_ActiveShortcuts; }

public slots:
    // Opens the one style view, creating and loading it when there is none.
    void showStyleView();
    // Opens the QML logger window, or raises it when it is open.
    void showQmlLoggerWindow();

signals:
    void showSessionDebugWindow();
    void showXmppDebugConsole();
    void shortcutsChanged();

private:
    bool m_SessionShortcutsEnabled = false;
    QStringList m_ActiveShortcuts;
};

} // namespace Utils
