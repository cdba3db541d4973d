#pragma once
// One of the four web buttons of the main window: whether the configuration offers it, its
// address and links, where they open, and the sign-in tokens its addresses ask for. A button the
// configuration offers without an address is not ready and reports a configuration error.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Qvi {
class TokenRetriever;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Services {

class WebButtonLink;

class WebButtonHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ getReady CONSTANT)
    Q_PROPERTY(bool direct READ isDirect CONSTANT)
    Q_PROPERTY(QString tooltip READ getTooltip CONSTANT)
    Q_PROPERTY(int error READ getError CONSTANT)
    Q_PROPERTY(QString configUrl READ getConfigUrl CONSTANT)
    Q_PROPERTY(QList<QObject*> links READ getLinkObjects CONSTANT)
public:
    enum ErrorType { NoError = 0, ConfigurationError = 1, LoadError = 2 };
    Q_ENUM(ErrorType)

    WebButtonHandler(Sessions::SessionManagerBase* session, const Configuration::Config* config,
        const Utils::SharedPointer<Contacts::Contacts>& contacts, const QString& language, int index,
        QObject* parent = nullptr);

    int index() const { return m_Index; }
    bool isEnabled() const { return m_Enabled; }
    bool getReady() const { return m_Enabled && !m_ConfigUrl.isEmpty(); }
    bool isDirect() const { return m_Links.isEmpty(); }
    QString getTooltip() const { return QString(); }
    int getError() const;
    QString getConfigUrl() const { return m_ConfigUrl; }
    // Where the configured address opens: the main window's web view, a communications tab, or
    // (neither) the system browser.
    bool getTargetMain() const { return m_TargetMain; }
    bool getTargetTab() const { return m_TargetTab; }
    QList<WebButtonLink*> getLinks() const { return m_Links; }
    QList<QObject*> getLinkObjects() const;
    QString activeLanguage() const { return m_Language; }
    void setActiveLanguage(const QString& language);

    // Whether an address asks for the server's sign-in token.
    bool isLoginTokenRequired(const QString& url) const;
    // Asks for the token; loginTokenReceived with the returned id follows (an empty token when
    // none could be had).
    int requestToken();
    // Replaces the address's placeholders in place.
    void resolveUrl(QString& url, const QString& token) const;

signals:
    void loginTokenReceived(int requestId, const QString& token);

private:
    void onTokenReceived(int retrieverRequest, const QString& token, bool error);

    QPointer<Sessions::SessionManagerBase> m_Session;
    const Configuration::Config* m_Config;
    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    QString m_Language;
    int m_Index;
    bool m_Enabled = false;
    QString m_ConfigUrl;
    bool m_TargetMain = false;
    bool m_TargetTab = false;
    QList<WebButtonLink*> m_Links;
    QPointer<Qvi::TokenRetriever> m_Retriever;
    QHash<int, int> m_Requests; // retriever's request -> own request
    int m_LastRequest = 0;
};

} // namespace Services
} // namespace Zelcor
