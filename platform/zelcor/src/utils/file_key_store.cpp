/*
 * Keeps each key in a file of its own inside one folder, as a short marker followed by the raw key
 * bytes. read() and write() rely on PrivateFile for permissions and atomic replacement, and wipe
 * their buffers after use.
 */
#include "utils/file_key_store.h"

#include "utils/credentials/private_file.h"
#include "zelcor/utils/key_storage.h"
#include "zelcor_logging.h"

#include "qor/core/file/owner_only_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Zelcor {
namespace Utils {

namespace {
const QByteArray Magic = QByteArrayLiteral("KELOKEY1");
}

FileKeyStore::FileKeyStore(const QString& folder)
    : m_Folder(folder)
{ }

QString FileKeyStore::pathOf(const QString& entry) const
{
    return QDir(m_Folder).filePath(entry);
}

KeyStore::Result FileKeyStore::read(const QString& entry, QByteArray* secret)
{
    const QString path = pathOf(entry);
    QByteArray content;
    switch (PrivateFile::read(path, MaximumFileSize, &content)) {
    case PrivateFile::ReadResult::Missing:
        return Result::NotFound;
    case PrivateFile::ReadResult::Read:
        // The length must match exactly: 8 marker bytes plus KeySize, so one extra byte makes the
        // file damaged.
        if (content.size() == Magic.size() + KeyStorage::KeySize && content.startsWith(Magic)) {
            *secret = content.mid(Magic.size());
            content.fill('\0');
            return Result::Found;
        }
        content.fill('\0');
        break;
    case PrivateFile::ReadResult::Refused:
        break;
    }
    PrivateFile::setAside(path, "is no key file");
    return Result::Damaged;
}

// The secret must be KeySize bytes long: the length is not checked here, but read() reports any
// other as damaged.
bool FileKeyStore::write(const QString& entry, const QByteArray& secret)
{
    // Stands for a failed folder step, which skips PrivateFile::write() and its own message.
    QString error = QStringLiteral("cannot create the folder");
    QByteArray content = Magic + secret;
    const bool written
        = Qor::Core::File::makeOwnerOnlyFolder(m_Folder) && PrivateFile::write(pathOf(entry), content, &error);
    content.fill('\0');
    if (!written)
        ZELCOR_LOG_ERROR << "Cannot store the key " << pathOf(entry) << ": " << error;
    return written;
}

bool FileKeyStore::remove(const QString& entry)
{
    const QString path = pathOf(entry);
    // A file that was already gone counts as removed; false means it is still there.
    return QFile::remove(path) || !QFileInfo::exists(path);
}

} // namespace Utils
} // namespace Zelcor
