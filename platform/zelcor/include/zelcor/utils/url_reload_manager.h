#pragma once
// Decides when the session's web pages may load and reload: not while the network is down, and
// pages that need the Ostrel token not before the token is there. Failed pages are reloaded once
// the network is back.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Sessions {
class OstrelLogin;
}
namespace Utils {

class UrlReloadManager : public QObject
{
    Q_OBJECT
public:
    // `ostrel`: the session's Ostrel login; null when the session has none.
    explicit UrlReloadManager(Sessions::OstrelLogin* ostrel, QObject* parent = nullptr);

    // Whether a page with contact placeholders and/or the Ostrel token may load now.
    bool canReload(bool contactToken, bool ostrelToken) const;
    // Whether Ostrel pages carry the Ostrel token.
    bool ostrelTokenRequired() const;

    // ---- what the server pushes
    // Pages reload: all of them when `force`, else those that need it.
    void requestReload(bool force);

public slots:
    // A page failed to load: it reloads as soon as it may.
    void onUrlLoadFailed();

signals:
    // The argument: whether a new Ostrel token is the reason.
    void doReloadIfNeeded(bool tokenChanged);
    void doForceReloadView();
    void indicateNetworkDown();

private:
    void onNetworkAvailableChanged(bool available);

    QPointer<Sessions::OstrelLogin> m_Ostrel;
    bool m_HasOstrel;
    bool m_FailedPagesWaiting = false;
};

} // namespace Utils
} // namespace Zelcor
