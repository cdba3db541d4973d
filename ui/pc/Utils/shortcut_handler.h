#pragma once
// Key combinations that work in every window of the application: they open the developer and
// diagnostic windows. An application-wide event filter adds up the held letter, digit and
// function keys with the current modifiers and runs the method mapped to that combination; the
// session's shortcuts exist only while a session allows them. The About window lists the method
// names as links that run them too.

#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

namespace Zelcor {
namespace Configuration {
class Config;
}
} // namespace Zelcor

namespace Utils {

class ShortcutHandler : public QObject
{
    Q_OBJECT
public:
    explicit ShortcutHandler(QObject* parent = nullptr);

    // config: the signed-in session's configuration, which says whether the XMPP console is offered.
    void enableSessionShortcuts(const Zelcor::Configuration::Config* config);
    void disableSessionShortcuts();
    // The method names of the active shortcuts, in the order of their key sequences.
    QStringList getShortcuts() const { return m_Shortcuts.values(); }
    QStringList activeShortcuts() const { return getShortcuts(); }
    // Runs the method of an active shortcut by its name; other names are refused.
    void shortcutLinkClicked(const QString& name);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void showSessionDebugWindow();
    void showXmppDebugConsole();
    void shortcutsChanged();

public slots:
    // Opens the one style view, creating and loading it when there is none.
    void showStyleView();
    // Opens the QML logger window, or raises it when it is open.
    void showQmlLoggerWindow();

private:
    bool invoke(const QString& name);

    QMap<QKeySequence, QString> m_Shortcuts;
    QSet<int> m_HeldKeys;
};

} // namespace Utils
