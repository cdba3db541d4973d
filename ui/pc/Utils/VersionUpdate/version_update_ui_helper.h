#pragma once
// The version-update prompts: follows the core client's update events and asks the user.

#include <QObject>

namespace Utils {

class VersionUpdateUIHelper : public QObject
{
    Q_OBJECT
public:
    explicit VersionUpdateUIHelper(QObject* parent = nullptr);

    // Drops what belongs to the closed session.
    void uninitialize();

public slots:
    void onNoNewUpdate();
    void onDownloadInProgress(qint64 received, qint64 total);
    void onUpdateDownloadError(bool retry);
    void onUpdateDownloadStarted();
    void onErrorInStartingUpdater();

signals:
    void automaticUpdateAccepted();
    void closeApplication();
    void updateRejected();
    void versionUpdateSkipped();
    void versionUpdateDialogClosed();
};

} // namespace Utils
