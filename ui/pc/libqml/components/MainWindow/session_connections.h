#pragma once
// What of the session reaches the main window: the state it shows (call services, chat
// connection, roster and groups, chat activity that ends the automatic minimising), and the
// session's requests (room server, activation in the background, a drop on a communication,
// presence on demand, the chat history's synchronisation, the advanced presence dialog). The
// window is the receiver of every connection, so they go with it.

namespace QML {

class MainWindow;

class SessionConnections
{
public:
    // Made first: the chat connection is followed only with chat presence (`chatPresence`),
    // presence rules only where the configuration offers them. The window's own voicemail and
    // sort-order signals reach the communications window manager.
    static void connectState(MainWindow* window, bool chatPresence);
    // Made last, once what the requests reach exists: the room server only with project rooms,
    // the activation in the background only where audio-only calls do not show.
    static void connectRequests(MainWindow* window);
};

} // namespace QML
