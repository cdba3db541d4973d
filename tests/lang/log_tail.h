#pragma once
// Reads the records that the program's log file received since a mark.

#include <QString>
#include <QStringList>

class LogTail
{
public:
    LogTail() { mark(); }

    void mark();
    QStringList records() const;
    bool contains(const QString& text) const;
    bool hasRecordEndingWith(const QString& text) const;

private:
    qint64 m_Mark = 0;
};
