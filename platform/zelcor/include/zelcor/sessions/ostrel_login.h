#pragma once
// Sign-in to the web-information pages. The cookie store of the embedded browser is handed over
// once per process, before the first window.

#include <QObject>

class QWebEngineCookieStore;

namespace Zelcor {
namespace Sessions {

class OstrelLogin : public QObject
{
    Q_OBJECT
public:
    explicit OstrelLogin(QObject* parent = nullptr);

    static void setCookieStore(QWebEngineCookieStore* store);
    static QWebEngineCookieStore* cookieStore();
};

} // namespace Sessions
} // namespace Zelcor
