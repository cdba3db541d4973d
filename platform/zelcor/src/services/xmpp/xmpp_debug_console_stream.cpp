/*
 * Lets a debug console push typed XML through a QXmppClient in either direction, singly or as a
 * script. Text is first parsed by elementOf into one stanza; sending wraps it in RawStanza and
 * gives it to the client, while receiving plays the part of the client's stream in receive. A
 * script is a list of steps that go back through the same two methods as text. The stream object
 * is a child of its client, and forClient relies on that to find it.
 */
#include "zelcor/services/xmpp/xmpp_debug_console_stream.h"

#include "zelcor_logging.h"

#include <QDomDocument>
#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppElement.h>
#include <QXmppIq.h>
#include <QXmppLogger.h>
#include <QXmppMessage.h>
#include <QXmppPresence.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {

namespace {

// A stanza sent as it was typed.
class RawStanza : public QXmppStanza
{
public:
    explicit RawStanza(const QDomElement& element)
        : m_Element(element)
    { }
    void parse(const QDomElement& element) override { m_Element = element; }
    // Writes the kept element itself, so no QXmpp stanza class gets to drop parts of it that it
    // doesn't know.
    void toXml(QXmlStreamWriter* writer) const override { QXmppElement(m_Element).toXml(writer); }

private:
    QDomElement m_Element;
};

// The one element of `text`; null when the text is anything else.
QDomElement elementOf(const QString& text, QDomDocument& document)
{
    // The stream's default namespace, so a typed stanza reads as one the server sent.
    const QString wrapped = QStringLiteral("<stream xmlns=\"jabber:client\">") + text + QStringLiteral("</stream>");
    // True turns on namespace processing; without it the wrapper's jabber:client would not show up
    // as the stanza's namespace.
    if (!document.setContent(wrapped, true))
        return QDomElement();
    const QDomElement element = document.documentElement().firstChildElement();
    // Two stanzas side by side, such as <a/><b/>, are refused as a whole rather than cut to the
    // first.
    if (element.isNull() || !element.nextSiblingElement().isNull())
        return QDomElement();
    return element;
}

} // namespace

XmppDebugConsoleStream::XmppDebugConsoleStream(QXmppClient* client)
    : QObject(client)
    , m_Client(client)
{ }

XmppDebugConsoleStream* XmppDebugConsoleStream::forClient(const QXmppClient* client)
{
    // Direct children only: the constructor makes the client the parent, so no deeper search is
    // needed.
    return client ? client->findChild<XmppDebugConsoleStream*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool XmppDebugConsoleStream::emulateSentData(const QString& text)
{
    QDomDocument document;
    const QDomElement element = elementOf(text, document);
    if (element.isNull() || !m_Client->isConnected()) {
        ZELCOR_LOG_WARNING << "Console data not sent: not one element, or not connected";
        return false;
    }
    // The result is the client's own: false here means that sendPacket failed, though the text was
    // well formed.
    return m_Client->sendPacket(RawStanza(element));
}

bool XmppDebugConsoleStream::emulateReceivedData(const QString& text)
{
    QDomDocument document;
    const QDomElement element = elementOf(text, document);
    if (element.isNull()) {
        ZELCOR_LOG_WARNING << "Console data not handled: not one element";
        return false;
    }
    // Listed as the client lists what the server sends, so a watcher of the log sees it.
    emit m_Client->logMessage(QXmppLogger::ReceivedMessage, text);
    // No connection is needed for this direction, as nothing goes out on the wire.
    receive(element);
    return true;
}

// Returns -1 when the text isn't a script, otherwise the number of steps that succeeded. A script
// with one good send, one good receive and one step of another name returns 2.
int XmppDebugConsoleStream::emulateScriptedData(const QString& name, const QString& script)
{
    QDomDocument document;
    if (!document.setContent(script, true) || document.documentElement().tagName() != QLatin1String("script")) {
        ZELCOR_LOG_WARNING << "Console script " << name << " is not a script";
        return -1;
    }
    int run = 0;
    for (QDomElement step = document.documentElement().firstChildElement(); !step.isNull();
         step = step.nextSiblingElement()) {
        // Only the first element inside a step is used, and an empty step is skipped without
        // counting.
        const QDomElement stanza = step.firstChildElement();
        if (stanza.isNull())
            continue;
        QString text;
        QTextStream stream(&text);
        // Turned back into text so that a step passes the same checks and logging as typed input.
        stanza.save(stream, 0);
        const bool done = step.tagName() == QLatin1String("send") ? emulateSentData(text)
            : step.tagName() == QLatin1String("receive")          ? emulateReceivedData(text)
                                                                  : false;
        if (done)
            ++run;
    }
    ZELCOR_LOG_INFO << "Console script " << name << " ran " << run << " stanzas";
    emit scriptRun(name, run);
    return run;
}

void XmppDebugConsoleStream::receive(const QDomElement& stanza)
{
    // As the client's stream would: the extensions first, then the client's own signals.
    for (QXmppClientExtension* extension : m_Client->extensions()) {
        // The first extension that returns true has consumed the stanza; later extensions and the
        // client's signals don't get it.
        if (extension->handleStanza(stanza))
            return;
    }
    const QString tag = stanza.tagName();
    // A stanza of another kind that no extension took ends here without a signal.
    if (tag == QLatin1String("message")) {
        QXmppMessage message;
        message.parse(stanza);
        emit m_Client->messageReceived(message);
    } else if (tag == QLatin1String("presence")) {
        QXmppPresence presence;
        presence.parse(stanza);
        emit m_Client->presenceReceived(presence);
    } else if (tag == QLatin1String("iq")) {
        QXmppIq iq;
        iq.parse(stanza);
        emit m_Client->iqReceived(iq);
    }
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
