/*
 * Turns a telephone link into a call. setUri() has addressOf() reduce the link to a number or
 * address, then passes it to the session controller with the last call action set. Links that give
 * no address end in invalidLinkError.
 */
#include "zelcor/communications/tel_and_callto_uri_scheme_handler.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor_logging.h"

#include <QRegularExpression>
#include <QUrl>

namespace Zelcor {
namespace Communications {

namespace {

bool isNumber(const QString& text)
{
    // After an optional plus there must be a digit, star or hash: "+49 (30) 12" passes, "(030) 12"
    // does not.
    static const QRegularExpression number(QStringLiteral("^\\+?[0-9*#][0-9*#\\-.() ]*$"));
    return number.match(text).hasMatch();
}

bool isAddress(const QString& text)
{
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9._%+\\-]+@[A-Za-z0-9\\-]+(\\.[A-Za-z0-9\\-]+)*$"));
    return address.match(text).hasMatch();
}

} // namespace

TelAndCalltoUriSchemeHandler::TelAndCalltoUriSchemeHandler(
    Controllers::CommsSessionController* controller, QObject* parent)
    : QObject(parent)
    , m_Controller(controller)
{ }

// "tel:+49%2030;ext=5" loses its scheme, is decoded to "+49 30;ext=5" and cut to "+49 30". An
// empty result means no usable link.
QString TelAndCalltoUriSchemeHandler::addressOf(const QString& uri)
{
    const QString link = uri.trimmed();
    bool callto = false;
    QString rest;
    if (link.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
        rest = link.mid(4);
    } else if (link.startsWith(QLatin1String("callto:"), Qt::CaseInsensitive)) {
        callto = true;
        rest = link.mid(7);
        if (rest.startsWith(QLatin1String("//")))
            rest = rest.mid(2);
    } else {
        return QString();
    }
    rest = QUrl::fromPercentEncoding(rest.toUtf8());
    // Only tel links have parameters cut off; in a callto link a semicolon fails both patterns.
    if (!callto)
        rest = rest.section(QLatin1Char(';'), 0, 0);
    rest = rest.trimmed();
    if (rest.isEmpty() || rest.size() > MaximumAddressLength)
        return QString();
    if (isNumber(rest) || (callto && isAddress(rest)))
        return rest;
    return QString();
}

void TelAndCalltoUriSchemeHandler::setUri(const QString& uri)
{
    const QString address = addressOf(uri);
    if (address.isEmpty()) {
        ZELCOR_LOG_WARNING << "Not a valid telephone link: " << uri;
        emit invalidLinkError();
        return;
    }
    // The link itself was valid, so invalidLinkError is not sent.
    if (!m_Controller) {
        ZELCOR_LOG_ERROR << "No communication sessions; link not followed";
        return;
    }
    m_Controller->createCall(address, m_CallActionType);
}

void TelAndCalltoUriSchemeHandler::onDefaultCallActionChanged(int actionType)
{
    m_CallActionType = actionType;
}

} // namespace Communications
} // namespace Zelcor
