/*
 * Connects the debug document with the XMPP client's stream in both directions. Log messages of
 * the client come in through handleTrafficUpdate(), are shortened and go on to the document. Typed
 * stanzas go straight to the stream, while a script is first read and checked here and then
 * reaches the stream through the runScritpData signal that connectStream() wired up.
 */
#include "libqml/components/xmpp_debug_console.h"

#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "zelcor/services/xmpp/xmpp_debug_console_stream.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QXmppClient.h>

namespace QML {

namespace {

using Stream = Zelcor::Services::Xmpp::XmppDebugConsoleStream;

Stream* streamOf(const QXmppClient* client)
{
    return Stream::forClient(client);
}

// The text of a script file; null (logged) when it is not UTF-8 text.
QString scriptText(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // A zero byte is valid UTF-8 and would not count as an invalid character, so it is looked for
    // separately.
    if (state.invalidChars > 0 || bytes.contains('\0')) {
        LOG_ERROR << "Script file is not text; not run.";
        return QString();
    }
    return text;
}

} // namespace

XmppDebugConsole::XmppDebugConsole(QXmppClient* client, QWindow* parent)
    : Window(true, true, parent)
    , m_Library(client)
{
    FUNCTION_TRACE();
    setResizeMode(QQuickView::SizeViewToRootObject);
    setWindowTitle(tr("Debug Console"));
    const bool loaded = loadQML(QUrl(QStringLiteral("qrc:/windows/XmppDebugConsole/XmppDebugConsole.qml")), true);
    // The stream is connected only when the document has loaded; isReady() reports both together.
    m_Ready = loaded && connectStream();
    LOG_DEBUG << "Xmpp debug console is " << (m_Ready ? "ready." : "not ready") << " for action.";
}

bool XmppDebugConsole::connectStream()
{
    Stream* stream = streamOf(m_Library);
    if (!stream)
        return false;
    return CHECKED_CONNECT(this, &XmppDebugConsole::runScritpData, stream, &Stream::emulateScriptedData)
        && CHECKED_CONNECT(m_Library.data(), &QXmppLoggable::logMessage, this, &XmppDebugConsole::handleTrafficUpdate);
}

void XmppDebugConsole::closeOnSignOut()
{
    LOG_INFO << "App signed out, closing debug window.";
    close();
}

void XmppDebugConsole::handleTrafficUpdate(QXmppLogger::MessageType mestype, QString text)
{
    if (text.size() > MaxTrafficChars) {
        // A text of 20000 characters keeps its first 16384, and the note names the other 3616. The
        // parameter is a copy, so the sender's text stays whole.
        const int cut = text.size() - MaxTrafficChars;
        text.truncate(MaxTrafficChars);
        text += QLatin1Char(' ') + tr("[%1 more characters not shown]").arg(cut);
    }
    emit trafficUpdate(static_cast<int>(mestype), text);
}

void XmppDebugConsole::sendData(QString data)
{
    // Looked up on each call rather than kept; when there is no stream, the data is dropped.
    if (Stream* stream = streamOf(m_Library))
        stream->emulateSentData(data);
}

void XmppDebugConsole::receiveData(QString data)
{
    if (Stream* stream = streamOf(m_Library))
        stream->emulateReceivedData(data);
}

void XmppDebugConsole::runScript(QUrl fileUrl)
{
    const QString path = fileUrl.toLocalFile();
    LOG_OTHER << "run script: " << path;
    const QFileInfo info(path);
    // A missing file, a directory and a URL that is not local (its path is empty) all end here.
    if (!info.isFile() || info.size() == 0) {
        LOG_ERROR << "Not file or size 0";
        return;
    }
    if (info.size() > MaxScriptSize) {
        LOG_ERROR << "Script file too large (" << info.size() << " bytes, at most " << MaxScriptSize << "); not run.";
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "Failed to open script file.";
        return;
    }
    // Read no more than the limit, should the file have grown since it was looked at.
    const QByteArray bytes = file.read(MaxScriptSize + 1);
    file.close();
    // One byte beyond the limit was asked for: 1048576 bytes pass, while 1048577 show that the
    // file is too large.
    if (bytes.size() > MaxScriptSize) {
        LOG_ERROR << "Script file too large; not run.";
        return;
    }
    // A failed read also gives an empty array.
    if (bytes.isEmpty()) {
        LOG_ERROR << "Empty script file.";
        return;
    }
    const QString text = scriptText(bytes);
    // Null means scriptText() refused the bytes and has already logged why.
    if (text.isNull())
        return;
    if (text.trimmed().isEmpty()) {
        LOG_ERROR << "Empty script file.";
        return;
    }
    emit runScritpData(info.fileName(), text);
}

} // namespace QML
