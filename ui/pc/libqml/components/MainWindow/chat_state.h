#pragma once
// What the main window shows of the chat connection: whether chat is on and connected, whether
// it dropped, whether the roster is in, offline mode, and whether the roster has groups. The
// window wires the sources' signals and calls update() when the connection changes.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class ChatState : public QObject
{
    Q_OBJECT

public:
    // The connection is read only where the configuration offers chat.
    ChatState(
        Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* config, QObject* parent);

    bool isEnabled() const;
    bool isConnected() const { return m_Connected; }
    // Chat is on but not usable: the connection dropped and has not come back.
    bool hasError() const;
    // Without chat (or in offline mode) there is no chat roster to wait for.
    bool isRosterReceived() const;
    bool isOfflineMode() const { return m_OfflineMode; }
    bool hasGroups() const;

    // Reads the connection again after its state changed; offline mode is read with it.
    void update();

signals:
    void connectStateChanged();
    void offlineModeChanged();

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    const Zelcor::Configuration::Config* m_Config = nullptr;
    bool m_Connected = false;
    bool m_OfflineMode = false;
};

} // namespace QML
