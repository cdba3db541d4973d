// JSON replies of the external verification service: the session reply (page and status
// addresses) and the status stream, read as the program reads them.

#include "Dialogs/message_window.h" // the verification holds guarded pointers to its boxes
#include "Utils/external_service_verification.h"
#include "fuzz_support.h"
#include "zelcor/utils/json_helper.h"

using Utils::ExternalServiceVerification;

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Zelcor::Utils::JsonHelper json(Fuzz::bytes(data, size));
    if (!json.isValid())
        return 0;
    const QUrl page = ExternalServiceVerification::pageUrl(json[QStringLiteral("redirect_url")].toString());
    Fuzz::expect(page.isEmpty() || page.scheme() == QLatin1String("http") || page.scheme() == QLatin1String("https"));
    const QUrl status(json[QStringLiteral("status_url")].toString(), QUrl::StrictMode);
    status.isValid();
    json[QStringLiteral("statusCode")].toInt();
    json.search({ QStringLiteral("status"), QStringLiteral("statusCode") });
    json.toMap();
    return 0;
}
