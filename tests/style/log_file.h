#pragma once
// Points the base library's log at a fresh folder for one test program and reads its records.

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class LogFile
{
public:
    // levels: the [levels] section of the logging configuration.
    explicit LogFile(const QByteArray& levels = "default = ALL\n");
    ~LogFile();

    // Writes a new logging configuration and makes the log read it again.
    void configure(const QByteArray& levels);
    // Records written since the last mark (or since construction), optionally of one logger.
    QStringList records(const QString& loggerName = QString()) const;
    // Whether one record since the mark contains the text.
    bool contains(const QString& text, const QString& loggerName = QString()) const;
    void mark();

private:
    QByteArray content() const;

    QTemporaryDir m_Folder;
    qint64 m_Mark = 0;
};
