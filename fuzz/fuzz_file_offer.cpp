// A peer's file offer as a chat message carries it: the offer read from the stanza, its name
// cleaned as it is shown and saved, and the acceptance check. A name the check takes is a plain
// file name that neither hides nor disguises itself.

#include "fuzz_support.h"
#include "services/xmpp/file_offer.h"
#include "zelcor/controllers/ft_controller.h"
#include "zelcor/utils/received_file_name.h"

#include <QDomDocument>
#include <QXmppMessage.h>

KELO_FUZZ_SETUP

namespace {

bool hidesOrDisguises(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(Fuzz::bytes(data, size), true))
        return 0;
    QXmppMessage message;
    message.parse(document.documentElement());
    QString id;
    QString offered;
    qint64 bytes = 0;
    if (!Zelcor::Services::Xmpp::FileOffer::read(message, &id, &offered, &bytes))
        return 0;
    Fuzz::expect(!id.isEmpty() && !offered.isEmpty() && bytes >= 0);

    const QString shown = Zelcor::Utils::receivedFileName(offered);
    // Cleaning twice changes nothing.
    Fuzz::expect(Zelcor::Utils::receivedFileName(shown) == shown);
    static const Zelcor::Controllers::FtController transfers(nullptr, nullptr, nullptr);
    if (!transfers.isAcceptableOffer(offered))
        return 0;
    Fuzz::expect(!shown.isEmpty() && !shown.startsWith(QLatin1Char('.')) && shown == shown.trimmed());
    Fuzz::expect(!shown.contains(QLatin1Char('/')) && !shown.contains(QLatin1Char('\\')));
    for (const QChar c : shown)
        Fuzz::expect(!hidesOrDisguises(c));
    return 0;
}
