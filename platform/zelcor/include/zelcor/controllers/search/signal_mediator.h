#pragma once
// The session's reports about the directories behind the search, for whoever shows them: the
// corporate LDAP directory refused the credentials or cannot be reached, it answers again, or the
// mail program's contact search was switched on or off.

#include <QObject>

namespace Zelcor {
namespace Controllers {
namespace Search {

class SignalMediator : public QObject
{
    Q_OBJECT
public:
    explicit SignalMediator(QObject* parent = nullptr);

signals:
    // `networkError`: the directory did not answer; otherwise it refused the credentials.
    void ldapQueryAuthenticationFailed(bool networkError);
    void ldapQueryAuthenticationFixed();
    void outlookFeatureChanged();
};

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
