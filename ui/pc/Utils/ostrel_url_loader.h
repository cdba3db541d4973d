#pragma once
// The loader of the Ostrel page (the main window's Ostrel view, the banner, a session's pane): the
// token comes from the session's Ostrel login, and the page's query carries the analytics ids (or
// a request to collect none), the application name, the language and the token, without the
// server name and credentials a configured address may hold.

#include "Utils/url_loader.h"

#include <QPointer>

namespace Zelcor {
namespace Sessions {
class OstrelLogin;
}
} // namespace Zelcor

namespace Utils {

class OstrelUrlLoader : public UrlLoader
{
    Q_OBJECT
public:
    OstrelUrlLoader(
        const QString& url, bool fillPassword, Zelcor::Sessions::SessionManagerBase* base, QObject* parent = nullptr);

    bool isOstrel() const override { return true; }
    // The target origin for posting to the page the view now shows at `shownUrl`; empty when that
    // is not this loader's page (see webMessageTargetOrigin).
    Q_INVOKABLE QString messageTargetOrigin(const QUrl& shownUrl) const;

protected:
    QUrl resolveUrl(const QString& token, bool error) override;
    void doLoad() override;

private:
    void handleToken();
    QUrl addQueries(const QString& url);
    // The login's token, percent-encoded; empty without a login.
    QString encodedToken() const;
    bool analyticsEnabled() const;

    QPointer<Zelcor::Sessions::OstrelLogin> m_OstrelLogin;
};

} // namespace Utils
