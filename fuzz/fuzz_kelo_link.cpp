// "kelo:" link payloads as the program receives them on its command line or from a second start.

#include "Utils/kelo_url_handler.h"
#include "fuzz_support.h"

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString payload = QString::fromLatin1(Fuzz::bytes(data, size));
    QString error;
    const Utils::KeloLinkAttributes link = Utils::KeloUrlHandler::parsePayload(payload, &error);
    // An error always comes with empty attributes.
    Fuzz::expect(error.isEmpty() || link.isEmpty());
    return 0;
}
