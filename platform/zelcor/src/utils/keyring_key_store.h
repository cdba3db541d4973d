#pragma once
// Keys in the desktop's secret service (the keyring), through QtKeychain, under one service name.
// The keychain answers asynchronously; each call waits for its answer in a local event loop for at
// most TimeoutMs, so the key storage asks it on a thread of its own (mayWait), never the GUI thread. Without a D-Bus
// session there is no keyring and every call is Unavailable at once; a keyring that once gave no answer in time, or
// refused or failed a call, is not asked again in this process, so the program never waits on it twice nor has its
// owner asked twice.

#include "zelcor/utils/key_store.h"

#include <atomic>

namespace QKeychain {
class Job;
}

namespace Zelcor {
namespace Utils {

class KeyringKeyStore : public KeyStore
{
public:
    // Long enough for a keyring that asks its owner to unlock it, short enough not to look hung.
    static constexpr int TimeoutMs = 5000;

    explicit KeyringKeyStore(const QString& service);

    Result read(const QString& entry, QByteArray* secret) override;
    bool write(const QString& entry, const QByteArray& secret) override;
    bool remove(const QString& entry) override;
    bool mayWait() override { return answers(); }

private:
    struct Answer;
    bool answers();
    // Starts the job (which deletes itself when done) and waits for its answer; false when none came in time.
    bool run(QKeychain::Job* job, Answer* answer);

    QString m_Service;
    // Set on the key storage's thread, read on the caller's.
    std::atomic<bool> m_Silent { false };
};

} // namespace Utils
} // namespace Zelcor
