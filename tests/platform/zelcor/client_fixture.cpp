/*
 * Runs a real client inside a folder of its own and turns its signals into one ordered list of
 * strings, which the waiting methods read as well as the tests. The constructor prepares settings,
 * log and service data before it creates the client, then connects the recorder. After that
 * initialize must succeed before the sign-in methods are used, because it also connects the login
 * handler's signals. reachSignedOut includes startUp, and signIn and signOut then wait for entries
 * added after their own start. Waits run the event loop and report a timeout as false, leaving the
 * test to decide.
 */
#include "client_fixture.h"

#include "qor/core/logging/apache_logger.h"
#include "zelcor/login_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/setting/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace Fixture {

using Zelcor::Client;
using Zelcor::LoginHandler;

ClientFixture::ClientFixture(const QByteArray& serviceData, const QString& folder)
{
    // A temporary folder disappears with the fixture, while a given one stays, so a second fixture
    // on the same path can find what the first one stored.
    if (folder.isEmpty()) {
        m_Temporary.reset(new QTemporaryDir);
        m_Folder = m_Temporary->path();
    } else {
        m_Folder = folder;
        QDir().mkpath(folder);
    }
    // The loop counts through the enum, so it relies on the setting groups from User to Install
    // having consecutive values. A group outside that range would keep its usual path and escape
    // the fixture's folder.
    for (int group = Zelcor::Setting::SettingKey::User; group <= Zelcor::Setting::SettingKey::Install; ++group)
        Zelcor::Setting::Settings::setPath(group, m_Folder);
    Qor::Core::Logging::ApacheLogger::setDataFolder(m_Folder);
    QString dataFile;
    if (!serviceData.isEmpty()) {
        // Outside the client's folder: the data file carries passwords in clear by design.
        static QTemporaryDir dataFolder;
        // The static folder lives until the process ends, so the file outlasts a single fixture.
        // Within a run the same data gives the same name and is simply rewritten, and different
        // data normally gets another file.
        dataFile = dataFolder.filePath(QStringLiteral("service-%1.json").arg(qHash(serviceData)));
        // The file object ends with this block, which flushes and closes it before the client is
        // created and can read the path.
        QFile file(dataFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(serviceData);
    }
    // Written even when dataFile is empty, so a reused folder does not keep the path chosen by an
    // earlier fixture.
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
        .setValue(Client::serviceDataFileKey(), dataFile);
    m_Client.reset(new Client(nullptr, nullptr));
    // Connected right after construction, so signals sent during initialize are already in the
    // list.
    record(m_Client.data());
}

ClientFixture::~ClientFixture()
{
    // The client must go first. Members are destroyed in reverse order, so m_Events would
    // otherwise be gone before m_Client, and a signal sent while the client shuts down would
    // append to a destroyed list. The log leaves the folder next, before m_Temporary removes it.
    m_Client.reset();
    Qor::Core::Logging::ApacheLogger::setDataFolder(QString());
}

void ClientFixture::record(Client* client)
{
    // Builds a slot that ignores the signal's arguments and appends a fixed text. The text is
    // captured by value because the slot outlives this call.
    auto note = [this](const QString& text) { return [this, text] { m_Events << text; }; };
    QObject::connect(
        client, &Client::sessionOpened, [this](Zelcor::Sessions::SessionManagerBase&) { m_Events << "opened"; });
    QObject::connect(
        client, &Client::sessionClosed, [this](Zelcor::Sessions::SessionManagerBase&) { m_Events << "closed"; });
    QObject::connect(client, &Client::startingLogout, note("startingLogout"));
    QObject::connect(client, &Client::sessionError,
        [this](Zelcor::Sessions::SessionManagerBase* session, Zelcor::Sessions::SessionManagerBase::State,
            Zelcor::Sessions::SessionManagerBase::Error error) {
            // Error 2 becomes "error 2 with session" or just "error 2". signIn looks for the
            // "error" prefix, so keep it when changing the text.
            m_Events << QStringLiteral("error %1%2").arg(int(error)).arg(session ? " with session" : "");
        });
    QObject::connect(client, &Client::quit, note("quit"));
    QObject::connect(client, &Client::proxyInitializerFinished, note("proxyInitializerFinished"));
    QObject::connect(client, &Client::newVersionFound,
        [this](bool downloaded, bool mandatory, bool automatic, bool byMenu, const QUrl& url) {
            // Flags appear as 1 or 0, for example "newVersionFound 1 0 1 0 " followed by the
            // address. The address is filled in last, so a percent sequence in it cannot be taken
            // for a placeholder by a later arg.
            m_Events << QStringLiteral("newVersionFound %1 %2 %3 %4 %5")
                            .arg(downloaded)
                            .arg(mandatory)
                            .arg(automatic)
                            .arg(byMenu)
                            .arg(url.toString());
        });
    QObject::connect(client, &Client::noNewUpdate, note("noNewUpdate"));
    QObject::connect(client, &Client::downloadInProgress, [this](qint64 received, qint64 total) {
        m_Events << QStringLiteral("progress %1/%2").arg(received).arg(total);
    });
    QObject::connect(client, &Client::updateDownloadError,
        [this](bool mandatory) { m_Events << QStringLiteral("updateDownloadError %1").arg(mandatory); });
    QObject::connect(client, &Client::updateDownloadStarted, note("updateDownloadStarted"));
    QObject::connect(client, &Client::errorInStartingUpdater, note("errorInStartingUpdater"));
    QObject::connect(client, &Client::showDisclaimerDialog, note("showDisclaimerDialog"));
    QObject::connect(client, &Client::credentialsUpdateNeeded, [this](int days, bool onlyNotify) {
        m_Events << QStringLiteral("credentialsUpdateNeeded %1 %2").arg(days).arg(onlyNotify);
    });
    QObject::connect(
        client, &Client::passwordChangeResult, [this](bool succeeded, const Zelcor::Qvi::QviErrorInfo& error) {
            m_Events << QStringLiteral("passwordChangeResult %1 %2").arg(succeeded).arg(error.code());
        });
    QObject::connect(client, &Client::pwdUpdateNetworkError, note("pwdUpdateNetworkError"));
    QObject::connect(client, &Client::showConfigureUpdateDialog, note("showConfigureUpdateDialog"));
}

bool ClientFixture::initialize(bool waitForServer)
{
    const QString data = m_Folder;
    if (!m_Client->Initialize(data + "/credentials_encrypted.db", data + "/credentials.dat", nullptr))
        return false;
    // The data file is read on a worker thread; tests mostly drive the server right away.
    if (waitForServer && !QTest::qWaitFor([this] { return m_Client->isServerReady(); }, 10000))
        return false;
    // Connected only now, so login states passed through during Initialize or the wait above are
    // not in the list. A second successful call would connect again and record each state twice.
    QObject::connect(m_Client->getLoginHandler(), &LoginHandler::loginStateChanged,
        [this](LoginHandler::LoginState state) { m_Events << QStringLiteral("state %1").arg(int(state)); });
    QObject::connect(m_Client->getLoginHandler(), &LoginHandler::velkDiscoverFailed,
        [this](bool code) { m_Events << QStringLiteral("velkDiscoverFailed %1").arg(code); });
    return true;
}

bool ClientFixture::startUp()
{
    // The spy has to exist before the initializer starts, because the signal may come during the
    // call. For the same reason the count is checked first: wait only reacts to a further emission
    // and would otherwise run out.
    QSignalSpy finished(m_Client.data(), &Client::proxyInitializerFinished);
    m_Client->createProxyInitializer();
    if (!finished.count() && !finished.wait(5000))
        return false;
    m_Client->getLoginHandler()->initLoginUi(true, false);
    return true;
}

bool ClientFixture::reachSignedOut()
{
    LoginHandler* handler = m_Client->getLoginHandler();
    if (!startUp())
        return false;
    return QTest::qWaitFor([handler] { return handler->getLoginState() == LoginHandler::SignedOut; }, 5000);
}

bool ClientFixture::signIn(const QString& user, const QString& password, bool remember)
{
    LoginHandler* handler = m_Client->getLoginHandler();
    handler->setUsername(user);
    handler->setPassword(password);
    handler->setRememberPassword(remember);
    // Marks where this attempt begins. With 7 entries recorded so far the search starts at index
    // 7, so an "opened" or "error" from an earlier sign-in cannot end the wait. It is taken before
    // beginSignin, since the outcome could arrive inside that call.
    const int before = m_Events.size();
    handler->beginSignin();
    auto ended = [this, before] {
        for (int i = before; i < m_Events.size(); ++i) {
            if (m_Events.at(i) == QLatin1String("opened") || m_Events.at(i).startsWith(QLatin1String("error")))
                return true;
        }
        return false;
    };
    // An error ends the wait too, so a refused sign-in returns at once instead of after 5 seconds.
    // The current session then decides the result.
    return QTest::qWaitFor(ended, 5000) && m_Client->currentSession() != nullptr;
}

bool ClientFixture::waitForSubSessions()
{
    Zelcor::Sessions::SessionManagerBase* session = m_Client->currentSession();
    // Asks for the list again on each poll, so sub-sessions added meanwhile count as well. An
    // empty list passes at once.
    return session && QTest::qWaitFor([session] {
        for (Zelcor::Sessions::SubSession* subSession : session->getSubSessions()) {
            if (subSession->getState() != Zelcor::Sessions::SubSession::Connected)
                return false;
        }
        return true;
    });
}

bool ClientFixture::signOut()
{
    const int before = m_Events.size();
    m_Client->cbActionSignout();
    // Only entries after the call count, so a "closed" from an earlier session is skipped. The
    // session closing and the login handler returning to SignedOut are awaited separately, and
    // both must happen before the next signIn.
    if (!QTest::qWaitFor([this, before] { return m_Events.mid(before).contains(QStringLiteral("closed")); }, 5000))
        return false;
    LoginHandler* handler = m_Client->getLoginHandler();
    return QTest::qWaitFor([handler] { return handler->getLoginState() == LoginHandler::SignedOut; }, 5000);
}

// Compares raw bytes, so a text stored in another encoding or encrypted is not found. Files that
// cannot be opened are passed over. The service data file lies outside the folder, so its clear
// passwords do not show up here.
QStringList ClientFixture::filesContaining(const QByteArray& text) const
{
    QStringList found;
    QDirIterator it(m_Folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            found << it.filePath();
    }
    return found;
}

QByteArray smallServiceData()
{
    // Accounts point to directory entries through directoryId, and the busy lamp list of "ann"
    // names the directory id "bob". Only "ann" has a jid and a password expiry, so "bob" covers
    // the case without them.
    return R"({
        "version": 1,
        "server": { "name": "Small service", "domain": "small.test" },
        "directory": [
            { "id": "ann", "displayName": "Ann Example", "workPhone": "+100", "jid": "ann@small.test" },
            { "id": "bob", "displayName": "Bob Example", "workPhone": "+200" }
        ],
        "accounts": [
            { "userName": "ann", "password": "Ann-Secret-4711", "displayName": "Ann Example", "directoryId": "ann",
              "passwordExpiryDays": 3 },
            { "userName": "bob", "password": "Bob-Secret-0815", "displayName": "Bob Example", "directoryId": "bob" }
        ],
        "accountData": { "ann": { "busyLamps": ["bob"] } },
        "configuration": { "0": false, "4": true, "100": "blind", "161": 14 },
        "subSessions": [ "SIP", "XMPP" ],
        "features": { "busyLamps": true }
    })";
}

// A server the user finds by typing its address or choosing a region, with two identity
// providers and branding.
QByteArray discoveryServiceData(const QString& picture)
{
    // The picture replaces %1 as it stands, inside a JSON string: a quote or backslash in it would
    // break the document. The colour "Broken" gives tests a value that does not parse.
    return QStringLiteral(R"({
        "version": 1,
        "server": { "name": "Regional service", "domain": "regional.test" },
        "signIn": { "address": "https://login.regional.test", "builtInAddress": false, "accessCode": "ORG-42",
                    "regions": [ { "name": "Europe", "host": "eu.regional.test" },
                                 { "name": "Americas", "host": "us.regional.test" } ],
                    "identityProviders": [ { "loginMode": 6, "url": "https://idp.regional.test/google" },
                                           { "loginMode": 7, "url": "https://idp.regional.test/microsoft" } ] },
        "branding": { "colors": { "LoginBackground": "#102030", "Broken": "not a colour" },
                      "images": { "login_background.png": "%1" } },
        "directory": [ { "id": "eve", "displayName": "Eve Example" } ],
        "accounts": [ { "userName": "eve", "password": "Eve-Secret-77", "displayName": "Eve Example", "directoryId": "eve" } ],
        "configuration": { "0": false },
        "subSessions": [ "XMPP" ]
    })")
        .arg(picture)
        .toUtf8();
}

} // namespace Fixture
