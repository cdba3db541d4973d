#pragma once
// A folder that refuses every write, as a full or read-only disk does: the folder and the files in
// it are marked immutable, which holds for root too (permission bits do not). Nothing can be
// created, renamed, removed or written there; the files can still be read. Sub-folders are left
// writable. The marks go when the object does.

#include <QString>
#include <QStringList>

class RefusingFolder
{
public:
    explicit RefusingFolder(const QString& folder);
    ~RefusingFolder();
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    // False when this file system or process cannot mark files immutable.
    bool isRefusing() const { return m_Refusing; }

private:
    QStringList m_Marked;
    bool m_Refusing = false;
};
