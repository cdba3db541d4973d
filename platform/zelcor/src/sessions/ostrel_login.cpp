/*
 * Makes a random login token on request and announces it by a signal, and keeps the branding font
 * and colors. The cookie store sits in one file-level pointer, so all instances share the last one
 * set.
 */
#include "zelcor/sessions/ostrel_login.h"

#include "utils/random_token.h"
#include "zelcor/simulation/clock.h"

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
    // The token is made inside the callback given to the clock, so take it from the signal, not on
    // return from this call.
    Simulation::Clock::later(this, [this] {
        m_Token = Utils::randomToken();
        emit ostrelTokenChanged(m_Token);
    });
}

} // namespace Sessions
} // namespace Zelcor
