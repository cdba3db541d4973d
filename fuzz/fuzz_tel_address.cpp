// "tel:" and "callto:" links handed to the program.

#include "fuzz_support.h"
#include "zelcor/communications/tel_and_callto_uri_scheme_handler.h"

using Zelcor::Communications::TelAndCalltoUriSchemeHandler;

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString uri = QString::fromUtf8(Fuzz::bytes(data, size));
    const QString address = TelAndCalltoUriSchemeHandler::addressOf(uri);
    Fuzz::expect(address.size() <= TelAndCalltoUriSchemeHandler::MaximumAddressLength);
    Fuzz::expect(address == address.trimmed());
    // Without communication sessions a valid link is dropped and an invalid one reported.
    TelAndCalltoUriSchemeHandler handler(nullptr);
    bool reported = false;
    QObject::connect(&handler, &TelAndCalltoUriSchemeHandler::invalidLinkError, [&reported] { reported = true; });
    handler.setUri(uri);
    Fuzz::expect(reported == address.isEmpty());
    return 0;
}
