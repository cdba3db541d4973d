#include "zelcor/sessions/ostrel_login.h"

#include "zelcor/simulation/clock.h"

#include <QRandomGenerator>

namespace Zelcor {
namespace Sessions {
namespace {

QWebEngineCookieStore* sharedCookieStore = nullptr;

} // namespace

OstrelLogin::OstrelLogin(QObject* parent)
    : QObject(parent)
{ }

void OstrelLogin::setCookieStore(QWebEngineCookieStore* store)
{
    sharedCookieStore = store;
}

QWebEngineCookieStore* OstrelLogin::cookieStore()
{
    return sharedCookieStore;
}

void OstrelLogin::setBrandingData(const QString& fontFamily, const QVariantMap& colors)
{
    m_Font = fontFamily;
    m_Colors = colors;
}

void OstrelLogin::requestToken()
{
    Simulation::Clock::later(this, [this] {
        QByteArray token(24, '\0');
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(token.data()), token.size() / 4);
        m_Token = QString::fromLatin1(token.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        emit ostrelTokenChanged(m_Token);
    });
}

} // namespace Sessions
} // namespace Zelcor
