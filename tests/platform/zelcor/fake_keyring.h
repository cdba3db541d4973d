#pragma once
// A keyring in memory in place of the desktop's, for the life of the object: it can stop
// answering, and can give back other bytes than it took.

#include "zelcor/utils/key_storage.h"
#include "zelcor/utils/key_store.h"

#include <QHash>

#include <memory>

namespace Fixture {

class FakeKeyring : public Zelcor::Utils::KeyStore
{
public:
    QHash<QString, QByteArray> entries;
    bool answers = true;
    bool garbles = false;

    Result read(const QString& entry, QByteArray* secret) override
    {
        if (!answers)
            return Result::Unavailable;
        if (!entries.contains(entry))
            return Result::NotFound;
        *secret = garbles ? entries.value(entry) + "?" : entries.value(entry);
        return Result::Found;
    }
    bool write(const QString& entry, const QByteArray& secret) override
    {
        if (answers)
            entries.insert(entry, secret);
        return answers;
    }
    bool remove(const QString& entry) override
    {
        if (answers)
            entries.remove(entry);
        return answers;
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
