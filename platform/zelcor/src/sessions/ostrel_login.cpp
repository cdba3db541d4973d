#include "zelcor/sessions/ostrel_login.h"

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

} // namespace Sessions
} // namespace Zelcor
