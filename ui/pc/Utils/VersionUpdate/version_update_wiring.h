#pragma once
// The connections of the update flow between the core client, the update prompts and the
// application, made in one place for the program and its tests.
//
// The relay is the application. Its slots decide what an offer and an answer do:
//     newVersionFound(bool, bool, bool, bool, const QUrl&), onAutomaticUpdateAccepted(),
//     onCloseApplication();
// its signals carry the user's answers, so that any window can follow them at one place, on to
// the core client:
//     updateTriggered(), updateRejected(), updateVersionSkipped(), versionUpdateDialogClosed().

#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/app_logging.h"
#include "zelcor/client.h"

namespace Utils {

template <typename Relay>
void connectVersionUpdates(Zelcor::Client* client, VersionUpdateUIHelper* prompts, Relay* relay)
{
    // The core client's update events.
    CHECKED_CONNECT(client, &Zelcor::Client::newVersionFound, relay, &Relay::newVersionFound);
    CHECKED_CONNECT(client, &Zelcor::Client::noNewUpdate, prompts, &VersionUpdateUIHelper::onNoNewUpdate);
    CHECKED_CONNECT(client, &Zelcor::Client::downloadInProgress, prompts, &VersionUpdateUIHelper::onDownloadInProgress);
    CHECKED_CONNECT(
        client, &Zelcor::Client::updateDownloadError, prompts, &VersionUpdateUIHelper::onUpdateDownloadError);
    CHECKED_CONNECT(
        client, &Zelcor::Client::updateDownloadStarted, prompts, &VersionUpdateUIHelper::onUpdateDownloadStarted);
    CHECKED_CONNECT(
        client, &Zelcor::Client::errorInStartingUpdater, prompts, &VersionUpdateUIHelper::onErrorInStartingUpdater);

    // The user's answers, through the relay.
    CHECKED_CONNECT(prompts, &VersionUpdateUIHelper::automaticUpdateAccepted, relay, &Relay::onAutomaticUpdateAccepted);
    CHECKED_CONNECT(prompts, &VersionUpdateUIHelper::closeApplication, relay, &Relay::onCloseApplication);
    CHECKED_CONNECT(prompts, &VersionUpdateUIHelper::updateRejected, relay, &Relay::updateRejected);
    CHECKED_CONNECT(prompts, &VersionUpdateUIHelper::versionUpdateSkipped, relay, &Relay::updateVersionSkipped);
    CHECKED_CONNECT(
        prompts, &VersionUpdateUIHelper::versionUpdateDialogClosed, relay, &Relay::versionUpdateDialogClosed);

    // The relay's answers to the core client.
    CHECKED_CONNECT(relay, &Relay::updateTriggered, client, &Zelcor::Client::updateTriggered);
    CHECKED_CONNECT(relay, &Relay::updateRejected, client, &Zelcor::Client::updateRejected);
    CHECKED_CONNECT(relay, &Relay::updateVersionSkipped, client, &Zelcor::Client::updateVersionSkipped);
    CHECKED_CONNECT(relay, &Relay::versionUpdateDialogClosed, client, &Zelcor::Client::versionUpdateDialogClosed);
}

} // namespace Utils
