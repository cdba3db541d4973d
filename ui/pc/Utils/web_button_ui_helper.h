#pragma once
// The QML companion of one web button's handler: decides where an address opens (the system
// browser, the main window's web view, a communications tab, or the program's own link handling
// for "kelo:" addresses), fetches a sign-in token first when the address asks for one, and
// resolves the address through the handler.

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

namespace Zelcor {
namespace Services {
class WebButtonHandler;
class WebButtonLink;
} // namespace Services
} // namespace Zelcor

namespace Utils {

class WebButtonUiHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
    Q_PROPERTY(QString unresolvedUrl READ unresolvedUrl NOTIFY unresolvedUrlChanged)
public:
    // The handler is not owned and must outlive the helper (both are children of the main window).
    WebButtonUiHelper(Zelcor::Services::WebButtonHandler* handler, QObject* parent = nullptr);

    QString url() const { return m_Url; }
    QString unresolvedUrl() const { return m_UnresolvedUrl; }

    Q_INVOKABLE bool isKelo(const QString& url) const;
    // Whether the address's scheme may open inside the program: "kelo", "http", "https" or "file",
    // as written (a scheme in capitals is not).
    Q_INVOKABLE bool delegatesLocallyAllowed(const QString& url) const;
    Q_INVOKABLE void handleLink(const QString& url, bool targetMain);
    Q_INVOKABLE void handleLink(Zelcor::Services::WebButtonLink* link);
    // The handler's configured address, at the handler's target.
    Q_INVOKABLE void handleLink();
    Q_INVOKABLE QString getTooltip(int error) const;
    Q_INVOKABLE bool isLoginTokenRequired(const QString& url) const;

signals:
    void urlChanged();
    void unresolvedUrlChanged();
    void keloLinkClicked(QString url);
    void openLinkInTab(QString url);

public slots:
    void onLoginTokenReceived(int actionId, const QString& token);

private:
    // The values of Zelcor::Services::WebButtonLink::LinkOpenMode.
    enum Target { SystemBrowser = 0, MainWindow = 1, CommunicationsTab = 2 };

    void handleLinkAt(const QString& url, int target);
    void open(const QString& resolvedUrl, int target);
    void setUnresolvedUrl(const QString& url);

    Zelcor::Services::WebButtonHandler* m_Handler;
    QString m_Url;
    QString m_UnresolvedUrl;
    // The handler's token request id -> the unresolved address and its target.
    QMap<int, QPair<QString, int>> m_PendingLinks;
};

} // namespace Utils
