#pragma once
// Keys in owner-only files of one folder (mode 0700): "KELOKEY1" followed by the key's 32 bytes,
// one file per entry. A file is read only when it is a regular file of at most MaximumFileSize
// bytes; anything else at an entry's path is Damaged, and a damaged regular file is kept as
// "<file>.corrupt-<time>" and removed before that is reported, so whatever it held can still be
// recovered while a new key takes its place.

#include "zelcor/utils/key_store.h"

namespace Zelcor {
namespace Utils {

class FileKeyStore : public KeyStore
{
public:
    static constexpr qint64 MaximumFileSize = 64 * 1024;

    explicit FileKeyStore(const QString& folder);

    QString pathOf(const QString& entry) const;

    Result read(const QString& entry, QByteArray* secret) override;
    bool write(const QString& entry, const QByteArray& secret) override;
    bool remove(const QString& entry) override;

private:
    QString m_Folder;
};

} // namespace Utils
} // namespace Zelcor
