#pragma once
// A keyring in memory in place of the desktop's, for the life of the object: it can stop
// answering, give back other bytes than it took, and answer slowly like one over the bus.

#include "zelcor/utils/key_storage.h"
#include "zelcor/utils/key_store.h"

#include <QHash>
#include <QThread>

#include <atomic>
#include <memory>

namespace Fixture {

class FakeKeyring : public Zelcor::Utils::KeyStore
{
public:
    QHash<QString, QByteArray> entries;
    bool answers = true;
    bool garbles = false;
    // A keyring over the bus: asked on the key storage's thread, each call taking this long.
    bool waits = false;
    int answerDelayMs = 0;
    std::atomic<int> calls { 0 };

    bool mayWait() override { return waits; }
    Result read(const QString& entry, QByteArray* secret) override
    {
        called();
        if (!answers)
            return Result::Unavailable;
        if (!entries.contains(entry))
            return Result::NotFound;
        *secret = garbles ? entries.value(entry) + "?" : entries.value(entry);
        return Result::Found;
    }
    bool write(const QString& entry, const QByteArray& secret) override
    {
        called();
        if (answers)
            entries.insert(entry, secret);
        return answers;
    }
    bool remove(const QString& entry) override
    {
        called();
        if (answers)
            entries.remove(entry);
        return answers;
    }

private:
    // Counted once answered, as the caller sees it.
    void called()
    {
        if (answerDelayMs > 0)
            QThread::msleep(answerDelayMs);
        ++calls;
    }
};

class ScopedFakeKeyring
{
public:
    ScopedFakeKeyring()
    {
        auto keyring = std::make_unique<FakeKeyring>();
        m_Keyring = keyring.get();
        Zelcor::Utils::KeyStorage::instance()->setKeyring(std::move(keyring));
    }
    ~ScopedFakeKeyring() { Zelcor::Utils::KeyStorage::instance()->setKeyring(nullptr); }
    ScopedFakeKeyring(const ScopedFakeKeyring&) = delete;
    ScopedFakeKeyring& operator=(const ScopedFakeKeyring&) = delete;

    FakeKeyring* operator->() const { return m_Keyring; }

private:
    FakeKeyring* m_Keyring;
};

} // namespace Fixture
