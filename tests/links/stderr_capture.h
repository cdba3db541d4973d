#pragma once
// Collects what the process writes to stderr (where the log is mirrored) while it lives.

#include <QByteArray>
#include <QTemporaryFile>

class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    // Everything written since the capture began.
    QByteArray text();

private:
    QTemporaryFile m_File;
    int m_SavedStderr = -1;
};
