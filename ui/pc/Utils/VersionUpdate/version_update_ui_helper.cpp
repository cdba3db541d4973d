#include "Utils/VersionUpdate/version_update_ui_helper.h"

#include "Utils/app_logging.h"

namespace Utils {

VersionUpdateUIHelper::VersionUpdateUIHelper(QObject* parent)
    : QObject(parent)
{ }

void VersionUpdateUIHelper::uninitialize()
{ }

void VersionUpdateUIHelper::onNoNewUpdate()
{
    LOG_INFO << "No new version available";
}

void VersionUpdateUIHelper::onDownloadInProgress(qint64 received, qint64 total)
{
    LOG_DEBUG << "Update download: " << received << " of " << total;
}

void VersionUpdateUIHelper::onUpdateDownloadError(bool retry)
{
    LOG_ERROR << "Update download failed, retry: " << retry;
}

void VersionUpdateUIHelper::onUpdateDownloadStarted()
{
    LOG_INFO << "Update download started";
}

void VersionUpdateUIHelper::onErrorInStartingUpdater()
{
    LOG_ERROR << "The updater could not be started";
}

} // namespace Utils
