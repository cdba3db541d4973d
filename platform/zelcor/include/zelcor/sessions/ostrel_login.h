#pragma once
// Sign-in to the web-information pages: a token the pages accept in place of the password, and
// the branding they are shown in. The cookie store of the embedded browser is handed over once
// per process, before the first window. The token is a secret: never logged.

#include <QObject>
#include <QString>
#include <QVariantMap>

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

    // The font and colours the pages are styled with.
    void setBrandingData(const QString& fontFamily, const QVariantMap& colors);
    QString brandingFont() const { return m_Font; }
    QVariantMap brandingColors() const { return m_Colors; }

    // Empty until the server issued one.
    QString getOstrelToken() const { return m_Token; }
    // Whether pages get the token in their address: once the server issued one.
    bool useTokenInQuery() const { return !m_Token.isEmpty(); }
    // Asks the server for a new token; ostrelTokenChanged follows.
    void requestToken();

signals:
    void ostrelTokenChanged(const QString& token);

private:
    QString m_Font;
    QVariantMap m_Colors;
    QString m_Token;
};

} // namespace Sessions
} // namespace Zelcor
