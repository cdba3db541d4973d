#pragma once
// Directory searches of one session. Each source type is a directory of its own:
//   1 the server's directory (Qvi), 2 the enterprise directory (the whole directory, loaded once),
//   6 the user's Outlook contacts (only when the server offers the Outlook integration),
//   7 the corporate LDAP directory.
// A search returns at once; its results arrive later through the returned ContactSearchResult2,
// in chunks, so a directory of many thousand users never holds up the program. A contact sync
// looks one contact up in the directory.

#include "zelcor/controllers/search/contact_search_data.h"
#include "zelcor/controllers/search/contact_search_result2.h"
#include "zelcor/controllers/search/contact_sync_result.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Contacts {
class IContact;
}
namespace Sessions {
class SubSession;
}
namespace Simulation {
class Server;
}
namespace Controllers {
namespace Search {

class SignalMediator;

class SearchController : public QObject
{
    Q_OBJECT
public:
    enum SearchType { Qvi = 1, QviEnterprise = 2, Outlook = 6, Ldap = 7 };
    Q_ENUM(SearchType)
    // Results handed over per turn of the event loop.
    static const int ChunkSize = 200;

    // `qvi` is the session's web-services sub-session (may be null): the server's directories
    // answer through it.
    SearchController(Simulation::Server* server, const QString& account, const Configuration::Config* config,
        Sessions::SubSession* qvi, QObject* parent = nullptr);

    // Where the LDAP directory's refusals and recoveries are reported (may be null): a failed LDAP
    // search with code 5 is a refused login, with code 2 an unreachable directory; the next LDAP
    // search that answers after one of them reports the directory fixed.
    void setSignalMediator(SignalMediator* mediator);

    const Configuration::Config* config() const { return m_Config; }

    // The four tests of a source type: the server has that directory; the configuration turns it
    // on; this session may use it (its sub-session exists); it answers now (connected).
    bool isSupported(int type) const;
    bool isEnabled(int type) const;
    bool isAllowed(int type) const;
    bool isReady(int type) const;
    // How many entries the directory of `type` holds; 0 for a type it does not support.
    int count(int type) const;

    // Null (with a log record) for an unknown type, and for a type not supported or not enabled.
    ContactSearchResult2* startSearch(int type, const ContactSearchData& data);
    // No signal of `result` follows.
    void cancel(ContactSearchResult2* result);

    // Whether contacts can be looked up in the directory.
    bool isSyncPossible() const;
    // Looks `contact` up by the property keys given (34 chat address, 20 work phone, 9 e-mail,
    // 47 user id, ...), or by all of them when `keys` is empty. Null when no sync is possible.
    ContactSyncResult* sync(Contacts::IContact* contact, const QList<int>& keys);

private:
    struct Answer;

    // Whether the connection `type` searches over is being made (answers wait for it).
    bool isComingUp(int type) const;
    void answerSearch(QPointer<ContactSearchResult2> result, int type, const QString& text);
    // `code` 0: the search answered.
    void reportLdapAnswer(int type, int code);

    // Hands over the next chunk, made from the server's records only now, so no turn of the
    // event loop converts more than one chunk.
    void deliver(QPointer<ContactSearchResult2> result, std::shared_ptr<Answer> answer);
    // Drops the results of an answer that is over, a chunk per turn.
    void release(std::shared_ptr<Answer> answer);
    std::shared_ptr<Answer> find(int type, const QString& text) const;
    void answerSync(QPointer<ContactSyncResult> result, const QMap<int, QString>& wanted);

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    const Configuration::Config* m_Config;
    QPointer<Sessions::SubSession> m_Qvi;
    QPointer<SignalMediator> m_Mediator;
    bool m_LdapFailing = false;
};

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
