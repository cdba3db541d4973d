#pragma once
// Reads the records that the program's log file received since a mark.

#include <QString>
#include <QStringList>

namespace TestSupport {

class LogTail
{
public:
    LogTail() { mark(); }

    void mark();
    // Records written since the last mark (or since construction), optionally of one logger.
    QStringList records(const QString& loggerName = QString()) const;
    // Whether one record since the mark contains the text, optionally one of that logger.
    bool contains(const QString& text, const QString& loggerName = QString()) const;
    bool hasRecordEndingWith(const QString& text) const;

private:
    qint64 m_Mark = 0;
};

} // namespace TestSupport
