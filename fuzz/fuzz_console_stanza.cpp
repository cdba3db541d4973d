// What the XMPP console takes from its input box or a script file: one stanza handled as if the
// server had sent it, a stanza to send (refused here: the client is not connected), and a script
// of both. Whatever the text, the console's stream answers and the client's handlers run.

#include "fuzz_support.h"
#include "zelcor/services/xmpp/xmpp_debug_console_stream.h"

#include <QXmppClient.h>

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QXmppClient client;
    static auto* stream = new Zelcor::Services::Xmpp::XmppDebugConsoleStream(&client);
    const QString text = QString::fromUtf8(Fuzz::bytes(data, size));
    stream->emulateReceivedData(text);
    Fuzz::expect(!stream->emulateSentData(text));
    const int run = stream->emulateScriptedData(QStringLiteral("fuzz.xml"), text);
    Fuzz::expect(run >= -1);
    return 0;
}
