/*
 * Finds what a server offers by sending discovery queries in parallel and gathering the replies in
 * one ServerOffer. discover() clears the shared state and sends three queries; the items reply
 * fans out into one more query per item. ask() ties each reply to the generation it was sent in,
 * lets the given handler fill m_Offer, then has answered() lower m_Pending. The reply that brings
 * the count to zero hands over the offer.
 */
#include "services/xmpp/server_discovery.h"

#include "services/xmpp/iq_requests.h"

#include <QDomElement>
#include <QXmppClient.h>
#include <QXmppDataForm.h>
#include <QXmppDiscoveryIq.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {

namespace {
const QString CarbonsFeature = QStringLiteral("urn:xmpp:carbons:2");
const QString ArchiveFeature = QStringLiteral("urn:xmpp:mam:2");
const QString MucFeature = QStringLiteral("http://jabber.org/protocol/muc");
const QString UploadFeature = QStringLiteral("urn:xmpp:http:upload:0");

QXmppDiscoveryIq parsedDiscovery(const QDomElement& reply)
{
    QXmppDiscoveryIq iq;
    iq.parse(reply);
    return iq;
}

// The list is held in a local so that both iterators come from the same one; repeated features
// fall together in the set.
QSet<QString> featuresOf(const QXmppDiscoveryIq& iq)
{
    const QStringList features = iq.features();
    return QSet<QString>(features.begin(), features.end());
}

// The largest file the upload service takes, from its extended information form.
qint64 uploadLimit(const QXmppDiscoveryIq& iq)
{
    const QXmppDataForm form = iq.form();
    for (const QXmppDataForm::Field& field : form.fields()) {
        if (field.key() == QLatin1String("max-file-size")) {
            bool ok = false;
            const qint64 bytes = field.value().toString().toLongLong(&ok);
            // Text that is no whole number, zero and negative values count as no limit: "10485760"
            // gives 10485760, while "0" and "10 MB" give -1.
            return ok && bytes > 0 ? bytes : -1;
        }
    }
    return -1;
}
} // namespace

bool ServerOffer::offersCarbons() const
{
    return serverFeatures.contains(CarbonsFeature);
}

bool ServerOffer::offersArchive() const
{
    return accountFeatures.contains(ArchiveFeature);
}

ServerDiscovery::ServerDiscovery(QXmppClient* client, QObject* parent)
    : QObject(parent)
    , m_Requests(new IqRequests)
{
    // Ahead of the client's own discovery manager, which would take the answers for itself.
    client->insertExtension(0, m_Requests);
}

void ServerDiscovery::discover(const QString& domain, const QString& ownJid, Done done)
{
    // Raised before the first ask(), which captures it, so late replies to an older call no longer
    // match. They return before answered(), which is why m_Pending can restart at 0.
    ++m_Generation;
    m_Pending = 0;
    m_Offer = ServerOffer();
    m_Done = std::move(done);
    ask(domain, false, [this](const QDomElement& reply) {
        // An error leaves the set empty but still counts as an answer, since ask() calls
        // answered() after the handler either way.
        if (IqRequests::errorCondition(reply).isEmpty())
            m_Offer.serverFeatures = featuresOf(parsedDiscovery(reply));
    });
    ask(ownJid, false, [this](const QDomElement& reply) {
        if (IqRequests::errorCondition(reply).isEmpty())
            m_Offer.accountFeatures = featuresOf(parsedDiscovery(reply));
    });
    ask(domain, true, [this](const QDomElement& reply) {
        if (!IqRequests::errorCondition(reply).isEmpty())
            return;
        for (const QXmppDiscoveryIq::Item& item : parsedDiscovery(reply).items()) {
            const QString jid = item.jid();
            // These queries raise m_Pending while the items reply itself is still counted, so the
            // count cannot reach zero between the two.
            ask(jid, false, [this, jid](const QDomElement& info) { takeItemInfo(jid, info); });
        }
    });
}

void ServerDiscovery::ask(const QString& jid, bool items, std::function<void(const QDomElement&)> answer)
{
    QXmppDiscoveryIq request;
    request.setType(QXmppIq::Get);
    request.setQueryType(items ? QXmppDiscoveryIq::ItemsQuery : QXmppDiscoveryIq::InfoQuery);
    request.setTo(jid);
    const int generation = m_Generation;
    const bool sent = m_Requests->send(request, [this, generation, answer](const QDomElement& reply) {
        if (generation != m_Generation)
            return;
        // The handler must run before answered(): it may send further queries, and the last reply
        // has to be in m_Offer before the offer is handed over.
        answer(reply);
        answered();
    });
    if (sent)
        ++m_Pending;
}

void ServerDiscovery::takeItemInfo(const QString& jid, const QDomElement& reply)
{
    if (!IqRequests::errorCondition(reply).isEmpty())
        return;
    const QXmppDiscoveryIq info = parsedDiscovery(reply);
    const QSet<QString> features = featuresOf(info);
    for (const QXmppDiscoveryIq::Identity& identity : info.identities()) {
        // The first matching item to answer wins, whatever its place in the item list. A
        // conference identity alone is not enough; the same reply must also list the room feature.
        if (m_Offer.mucService.isEmpty() && identity.category() == QLatin1String("conference")
            && identity.type() == QLatin1String("text") && features.contains(MucFeature))
            m_Offer.mucService = jid;
    }
    if (m_Offer.uploadService.isEmpty() && features.contains(UploadFeature)) {
        m_Offer.uploadService = jid;
        m_Offer.uploadMaxBytes = uploadLimit(info);
    }
}

void ServerDiscovery::answered()
{
    if (--m_Pending > 0 || !m_Done)
        return;
    // Taken out and cleared before the call, so a callback that starts discover() again keeps the
    // new m_Done. The offer is passed as a reference to m_Offer, which the next discover() resets.
    const Done done = std::move(m_Done);
    m_Done = nullptr;
    done(m_Offer);
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
