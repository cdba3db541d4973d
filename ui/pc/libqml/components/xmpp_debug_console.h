#pragma once
// A diagnostic window over the session's XMPP traffic: every stanza and log line of the client as
// it happens, and raw stanzas or a script of them sent or handled as if the server had sent them.

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QUrl>
#include <QXmppLogger.h>

class QXmppClient;

namespace QML {

class XmppDebugConsole : public Window
{
    Q_OBJECT
    Q_PROPERTY(int maxTrafficRows READ maxTrafficRows CONSTANT)
public:
    // The largest script file run; a script is a handful of stanzas.
    static constexpr qint64 MaxScriptSize = 1024 * 1024;
    // What of one stanza or log line is formatted and kept: a peer's message of a megabyte took
    // minutes to lay out on the GUI thread. The rest is named by its length.
    static constexpr int MaxTrafficChars = 16 * 1024;
    // The lines kept; the oldest go first.
    static constexpr int MaxTrafficRows = 2000;

    explicit XmppDebugConsole(QXmppClient* client, QWindow* parent = nullptr);

    // Whether the document loaded and the client's stream is watched.
    bool isReady() const { return m_Ready; }
    int maxTrafficRows() const { return MaxTrafficRows; }

    Q_INVOKABLE void sendData(QString data);
    Q_INVOKABLE void receiveData(QString data);

signals:
    void trafficUpdate(int message_type, QString text);
    void runScritpData(QString name, QString data);

public slots:
    void closeOnSignOut();
    void handleTrafficUpdate(QXmppLogger::MessageType mestype, QString text);
    void runScript(QUrl fileUrl);

private:
    bool connectStream();

    QPointer<QXmppClient> m_Library;
    bool m_Ready = false;
};

} // namespace QML
