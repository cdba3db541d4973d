/*
 * Answers directory searches and contact syncs from the simulated server. Both hand the caller a
 * result object first and answer it later through the Clock, so its signals can be connected in
 * between. A search waits while its sub-session is coming up, then fails or has its matches built
 * and delivered in chunks, one per turn of the event loop. A sync compares a contact's values with
 * the directory users and answers with the properties of a single match. Result objects delete
 * themselves when they end, hence the guarded pointers in the delayed steps.
 */
#include "zelcor/controllers/search/search_controller.h"

#include "controllers/search/directory_records.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/search/signal_mediator.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <algorithm>
#include <memory>

namespace Zelcor {
namespace Controllers {
namespace Search {

namespace Ids = Configuration::Ids;
using Simulation::Clock;

namespace {

// Error codes of a search or sync answer.
const int NotReachable = 2;
const int NothingToMatch = 3;
const int NoMatch = 4;
const int AuthenticationFailed = 5;

// Keys a sync matches on when it is given none: the addresses and numbers a contact is known by.
const QList<int> DefaultSyncKeys { 34, 2, 20, 21, 22, 23, 9, 47 };

bool knownType(int type)
{
    return type == SearchController::Qvi || type == SearchController::QviEnterprise || type == SearchController::Outlook
        || type == SearchController::Ldap;
}

// For key 2, "SIP:Ann@x" equals "sip:ann@x"; for key 47, "A1" and "a1" are different ids.
bool sameValue(int key, const QString& held, const QString& wanted)
{
    // Addresses compare without regard to case; numbers and ids exactly.
    const bool address = key == 2 || key == 9 || key == 34;
    return held.compare(wanted, address ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

// One field that holds the text anywhere is enough, so "ann" finds a contact whose last name is
// "Hannover".
bool contactContains(const Simulation::Contact& contact, const QString& text)
{
    for (const QString* field : { &contact.displayName, &contact.firstName, &contact.lastName, &contact.jid,
             &contact.email, &contact.workPhone, &contact.mobilePhone }) {
        if (field->contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

SearchController::SearchController(Simulation::Server* server, const QString& account,
    const Configuration::Config* config, Sessions::SubSession* qvi, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
    , m_Config(config)
    , m_Qvi(qvi)
{ }

void SearchController::setSignalMediator(SignalMediator* mediator)
{
    m_Mediator = mediator;
}

bool SearchController::isSupported(int type) const
{
    if (!m_Server || !knownType(type))
        return false;
    // Outlook also depends on a feature the server has to offer; the other known types need only
    // the server itself.
    return type != Outlook || m_Server->offers(Simulation::Feature::Outlook);
}

bool SearchController::isEnabled(int type) const
{
    if (!m_Config || !isSupported(type))
        return false;
    switch (type) {
    case Qvi:
        return m_Config->value(Ids::DirectorySearchEnabled).toBool();
    case QviEnterprise:
        return m_Config->value(Ids::DirectoryEnabled).toBool();
    case Outlook:
        return m_Config->value(Ids::OutlookContactSearch).toBool();
    // Only Ldap gets here, since isSupported has already turned unknown types away.
    default:
        return m_Config->value(Ids::ContactSource).toString().contains(QLatin1String("ldap"));
    }
}

bool SearchController::isAllowed(int type) const
{
    if (!isSupported(type))
        return false;
    // The server's own directories answer through the web-services sub-session.
    return (type != Qvi && type != QviEnterprise) || m_Qvi;
}

bool SearchController::isReady(int type) const
{
    if (!isAllowed(type))
        return false;
    // isAllowed has made sure that m_Qvi is set for these two types, so it can be used without a
    // further check.
    return (type != Qvi && type != QviEnterprise) || m_Qvi->getState() == Sessions::SubSession::Connected;
}

int SearchController::count(int type) const
{
    if (!isSupported(type))
        return 0;
    // This counts the whole source, without the limit that find puts on text searches.
    return type == Outlook ? m_Server->contacts().contacts(m_Account).size() : m_Server->directory().size();
}

ContactSearchResult2* SearchController::startSearch(int type, const ContactSearchData& data)
{
    if (!knownType(type)) {
        ZELCOR_LOG_WARNING << "Unknown search type " << type;
        return nullptr;
    }
    if (!isSupported(type) || !isEnabled(type)) {
        ZELCOR_LOG_INFO << "Search type " << type << " is not offered";
        return nullptr;
    }
    // isSupported has shown that the server exists. The record keeps the text as typed, while the
    // search runs on the text without asterisks and outer spaces: "*ann* " is searched as "ann",
    // and a lone "*" becomes empty and lists everyone.
    m_Server->recorder()->record(QStringLiteral("directory search"),
        { { QStringLiteral("type"), type }, { QStringLiteral("text"), data.text() } });
    auto* result = new ContactSearchResult2(type, data.text(), this);
    const QString text = data.searchedText();
    QPointer<ContactSearchResult2> guarded(result);
    Clock::later(result, [this, guarded, type, text] { answerSearch(guarded, type, text); });
    return result;
}

bool SearchController::isComingUp(int type) const
{
    if (!isAllowed(type) || (type != Qvi && type != QviEnterprise) || !m_Qvi)
        return false;
    // Only the first two states count as coming up. In any other state the search goes on at once
    // and fails as not reachable unless the sub-session is connected.
    const Sessions::SubSession::State state = m_Qvi->getState();
    return state == Sessions::SubSession::Initialized || state == Sessions::SubSession::Connecting;
}

void SearchController::answerSearch(QPointer<ContactSearchResult2> result, int type, const QString& text)
{
    if (!result)
        return;
    if (isComingUp(type)) {
        // A search sent while the directory's connection is first coming up (the first load at
        // sign-in) is answered once it is up or has failed; a dropped one answers at once.
        auto waiting = std::make_shared<QMetaObject::Connection>();
        *waiting = connect(m_Qvi, &Sessions::SubSession::stateChanged, result, [this, result, type, text, waiting] {
            if (isComingUp(type))
                return;
            // Without this, each later state change would answer the same search again.
            disconnect(*waiting);
            answerSearch(result, type, text);
        });
        return;
    }
    int code = 0;
    QString error;
    // A failure set for this type is taken before the readiness check, so its own code and text
    // reach the caller even when the directory is not connected.
    if (m_Server && m_Server->directory().takeSearchFailure(type, &code, &error)) {
        reportLdapAnswer(type, code);
        result->fail(code, error);
    } else if (!isReady(type)) {
        reportLdapAnswer(type, NotReachable);
        result->fail(NotReachable, QStringLiteral("The directory does not answer"));
    } else {
        reportLdapAnswer(type, 0);
        deliver(result, find(type, text));
    }
}

// Tells the mediator about LDAP trouble and its end. Each failure with code 5 or 2 is announced,
// but the recovery only once: the codes 5, 2, 0, 0 give failed(false), failed(true), fixed and
// then nothing. Other error codes leave the failing state as it was.
void SearchController::reportLdapAnswer(int type, int code)
{
    if (type != Ldap || !m_Mediator)
        return;
    if (code == AuthenticationFailed || code == NotReachable) {
        m_LdapFailing = true;
        emit m_Mediator->ldapQueryAuthenticationFailed(code == NotReachable);
    } else if (code == 0 && m_LdapFailing) {
        m_LdapFailing = false;
        emit m_Mediator->ldapQueryAuthenticationFixed();
    }
}

void SearchController::cancel(ContactSearchResult2* result)
{
    // A finished search is left alone, so a late cancel leaves no record.
    if (!result || result->isFinished())
        return;
    if (m_Server) {
        m_Server->recorder()->record(QStringLiteral("directory search cancelled"),
            { { QStringLiteral("type"), result->searchType() }, { QStringLiteral("text"), result->text() } });
    }
    result->cancel();
}

// The matches of one search and the results built from them so far. make holds its own copy of the
// matches, so later chunks keep to the list found at the start.
struct SearchController::Answer
{
    int total = 0;
    std::function<ContactSearchResult(int)> make; // the result at an index
    QList<ContactSearchResult> results; // made so far
};

void SearchController::deliver(QPointer<ContactSearchResult2> result, std::shared_ptr<Answer> answer)
{
    // This check runs again for every chunk, so a search cancelled or deleted between turns gets
    // no more of them.
    if (!result || result->isFinished())
        return;
    // The number of results already made is also the index of the next one, so no separate
    // position is kept. Were ChunkSize 100, 250 matches would go out as 0-99, 100-199 and 200-249.
    const int from = answer->results.size();
    const int to = qMin(from + ChunkSize, answer->total);
    for (int index = from; index < to; ++index)
        answer->results.append(answer->make(index));
    if (to > from)
        result->deliverChunk(answer->results.mid(from));
    // With no matches the loop and the chunk are skipped and the search finishes at once with an
    // empty list. finish hands over the complete list, not just the last chunk. The result is
    // checked again because a slot on the chunk signal may have deleted it.
    if (to >= answer->total) {
        if (result)
            result->finish(answer->results);
        release(answer);
        return;
    }
    // The next chunk waits for the next turn of the event loop, so the program stays responsive.
    Clock::later(result, 0, [this, result, answer] { deliver(result, answer); });
}

void SearchController::release(std::shared_ptr<Answer> answer)
{
    // Ten thousand results freed at once would hold up one turn; they go a chunk per turn.
    const int keep = qMax(0, answer->results.size() - ChunkSize);
    // Results are dropped from the end of the list, at most ChunkSize at a time, until none is
    // left.
    answer->results.erase(answer->results.begin() + keep, answer->results.end());
    if (!answer->results.isEmpty())
        Clock::later(this, 0, [this, answer] { release(answer); });
}

std::shared_ptr<SearchController::Answer> SearchController::find(int type, const QString& text) const
{
    auto answer = std::make_shared<Answer>();
    if (!m_Server)
        return answer;
    if (type == Outlook) {
        QList<Simulation::Contact> contacts = m_Server->contacts().contacts(m_Account);
        contacts.erase(std::remove_if(contacts.begin(), contacts.end(),
                           [&text](const Simulation::Contact& contact) {
                               return !text.isEmpty() && !contactContains(contact, text);
                           }),
            contacts.end());
        answer->total = contacts.size();
        answer->make = [contacts](int index) { return resultOfContact(contacts.at(index)); };
        return answer;
    }
    // Text searches show at most the configured number of users; the enterprise load shows all.
    const int configured = m_Config ? m_Config->value(Ids::DirectorySearchLimit).toInt() : 0;
    // A limit of -1 means no limit; a configured value of zero or less counts as none too.
    const int limit = type == QviEnterprise || configured <= 0 ? -1 : configured;
    QList<Simulation::DirectoryUser> users
        = text.isEmpty() ? m_Server->directory().users() : m_Server->directory().search(text, limit);
    // The list of all users, taken for an empty text, has not been limited yet, so the cut is made
    // here.
    if (limit >= 0 && users.size() > limit)
        users = users.mid(0, limit);
    answer->total = users.size();
    answer->make = [users, type](int index) { return resultOfUser(users.at(index), type); };
    return answer;
}

bool SearchController::isSyncPossible() const
{
    // Being connected is not asked for here; answerSync checks that when the answer is due.
    return isEnabled(Qvi) && isAllowed(Qvi);
}

ContactSyncResult* SearchController::sync(Contacts::IContact* contact, const QList<int>& keys)
{
    if (!contact || !isSyncPossible()) {
        ZELCOR_LOG_INFO << "No contact sync possible";
        return nullptr;
    }
    QMap<int, QString> wanted;
    QVariantList recordedKeys;
    for (int key : keys.isEmpty() ? DefaultSyncKeys : keys) {
        recordedKeys.append(key);
        // Keys without a value are still recorded as asked for, but take no part in the matching.
        const QString value = contact->fieldValue(key).toString();
        if (!value.isEmpty())
            wanted.insert(key, value);
    }
    m_Server->recorder()->record(QStringLiteral("contact sync"), { { QStringLiteral("keys"), recordedKeys } });
    auto* result = new ContactSyncResult(contact, this);
    QPointer<ContactSyncResult> guarded(result);
    Clock::later(result, [this, guarded, wanted] { answerSync(guarded, wanted); });
    return result;
}

void SearchController::answerSync(QPointer<ContactSyncResult> result, const QMap<int, QString>& wanted)
{
    if (!result)
        return;
    // This comes before the readiness check, so a contact without values gets code 3 even when the
    // directory is down.
    if (wanted.isEmpty()) {
        result->fail(NothingToMatch, QStringLiteral("The contact has nothing to match"));
        return;
    }
    if (!m_Server || !isReady(Qvi)) {
        result->fail(NotReachable, QStringLiteral("The directory does not answer"));
        return;
    }
    QList<Simulation::DirectoryUser> matches;
    for (const Simulation::DirectoryUser& user : m_Server->directory().users()) {
        // One equal field makes a user a match, and the break keeps a user who agrees in several
        // fields from counting twice.
        for (auto field = wanted.constBegin(); field != wanted.constEnd(); ++field) {
            const QString held = userField(user, field.key());
            if (!held.isEmpty() && sameValue(field.key(), held, field.value())) {
                matches.append(user);
                break;
            }
        }
        // Two matches already make the answer ambiguous, so the rest of the directory need not be
        // read.
        if (matches.size() > 1)
            break;
    }
    if (matches.isEmpty())
        result->fail(NoMatch, QStringLiteral("No directory user matches"));
    else
        result->answer(propertiesOfUser(matches.first()), matches.size() > 1);
}

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
