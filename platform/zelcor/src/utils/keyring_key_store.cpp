/*
 * Turns QtKeychain's asynchronous jobs into calls that return a result. Each operation first asks
 * answers() whether the keyring can be used, creates its job and passes it to run(), which spins a
 * local event loop until the job finishes or time runs out. m_Silent is the shared memory of
 * failure: once set it is not cleared, and later calls return at once without creating a job.
 */
#include "utils/keyring_key_store.h"

#include "zelcor_logging.h"

#include <qt5keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace Zelcor {
namespace Utils {

// What a finished job reported; `arrived` tells a real answer from a time-out, because `error`
// starts as NoError.
struct KeyringKeyStore::Answer
{
    bool arrived = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QByteArray data;
};

KeyringKeyStore::KeyringKeyStore(const QString& service)
    : m_Service(service)
{ }

bool KeyringKeyStore::answers()
{
    if (m_Silent)
        return false;
    // The secret service is reached over the session bus: without one there is nothing to wait for.
    if (!QCoreApplication::instance() || !QDBusConnection::sessionBus().isConnected()) {
        m_Silent = true;
        ZELCOR_LOG_INFO << "No D-Bus session: the desktop's keyring cannot be reached";
    }
    return !m_Silent;
}

bool KeyringKeyStore::run(QKeychain::Job* job, Answer* answer)
{
    // Shared with the job's handler: a job that answers after the time-out finds it still there.
    auto shared = std::make_shared<Answer>();
    QEventLoop loop;
    // `loop` is also the connection's context: a job that finishes after this method has returned
    // no longer calls the handler, which refers to that local loop.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [shared, &loop](QKeychain::Job* finished) {
        shared->arrived = true;
        shared->error = finished->error();
        shared->errorString = finished->errorString();
        if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
            shared->data = reader->binaryData();
        loop.quit();
    });
    QTimer::singleShot(TimeoutMs, &loop, &QEventLoop::quit);
    // The job frees itself after finishing, so the callers that create it with new must not delete
    // it.
    job->setAutoDelete(true);
    job->start();
    // A job may finish inside start(). quit() has no effect on a loop that is not running yet, so
    // exec() would then sit out the whole TimeoutMs.
    if (!shared->arrived)
        loop.exec();
    *answer = *shared;
    shared->data.fill('\0');
    if (!answer->arrived) {
        m_Silent = true;
        ZELCOR_LOG_WARNING << "The desktop's keyring gave no answer within " << TimeoutMs << " ms; it is not asked "
                           << "again until the program restarts";
    }
    return answer->arrived;
}

KeyStore::Result KeyringKeyStore::read(const QString& entry, QByteArray* secret)
{
    if (!answers())
        return Result::Unavailable;
    auto* job = new QKeychain::ReadPasswordJob(m_Service);
    job->setKey(entry);
    Answer answer;
    if (!run(job, &answer))
        return Result::Unavailable;
    switch (answer.error) {
    case QKeychain::NoError:
        *secret = answer.data;
        answer.data.fill('\0');
        return Result::Found;
    case QKeychain::EntryNotFound:
        return Result::NotFound;
    // A locked or refusing keyring does not prove that the entry is missing. NotFound here would
    // let the key storage replace a key that still exists.
    default:
        m_Silent = true;
        ZELCOR_LOG_WARNING << "The desktop's keyring cannot be read (" << answer.errorString
                           << "); it is not asked again until the program restarts";
        return Result::Unavailable;
    }
}

bool KeyringKeyStore::write(const QString& entry, const QByteArray& secret)
{
    if (!answers())
        return false;
    auto* job = new QKeychain::WritePasswordJob(m_Service);
    job->setKey(entry);
    job->setBinaryData(secret);
    Answer answer;
    if (!run(job, &answer))
        return false;
    if (answer.error == QKeychain::NoError)
        return true;
    // Asking again would only ask its owner again (a keyring to create, a prompt to answer).
    m_Silent = true;
    ZELCOR_LOG_WARNING << "The desktop's keyring did not take a key (" << answer.errorString
                       << "); it is not asked again until the program restarts";
    return false;
}

bool KeyringKeyStore::remove(const QString& entry)
{
    if (!answers())
        return false;
    auto* job = new QKeychain::DeletePasswordJob(m_Service);
    job->setKey(entry);
    Answer answer;
    // An entry that is already gone counts as removed.
    return run(job, &answer) && (answer.error == QKeychain::NoError || answer.error == QKeychain::EntryNotFound);
}

} // namespace Utils
} // namespace Zelcor
