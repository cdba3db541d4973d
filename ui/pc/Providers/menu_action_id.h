/*
 * Numbers the menu actions from 0 without gaps, so that a loop from 0 up to MenuActionCount visits
 * each one; MenuActionProvider creates its actions that way.
 */
#pragma once
// The application's own menu actions; QML names them as MenuActionId.ActionQuit, ...

#include <QObject>

namespace Providers {
Q_NAMESPACE

enum class MenuActionId : int {
    ActionAbout = 0,
    ActionPreferences = 1,
    ActionCallCenterQueues = 2,
    ActionSettingsIncomingCalls = 3,
    ActionSettingsOutgoingCalls = 4,
    ActionOpenApplication = 5,
    ActionAddContact = 6,
    ActionCallParkRetrieveSIP = 7,
    ActionCallParkRetrieveQVI = 8,
    ActionCallPull = 9,
    ActionContactSortByFirstName = 10,
    ActionContactSortByLastName = 11,
    ActionContactShowOfflineContacts = 12,
    ActionContactShowProfilePhotos = 13,
    ActionSignOut = 14,
    ActionQuit = 15,
    ActionHelp = 16,
    ActionUpdateEmergencyAddress = 17,
    ActionAlwaysOnTop = 18,
    ActionNewMyRoomInvitation = 19,
    ActionCopyGuestLink = 20,
    ActionEmailGuestLink = 21,
    ActionResetGuestLink = 22,
    ActionModeratedRoomLockedForGuest = 23,
    ActionModeratedRoomLockedForAll = 24,
    ActionModeratedRoomNotLocked = 25,
    ActionAcceptAllPendingParticipants = 26,
    ActionDeclineAllPendingParticipants = 27,
    ActionTestCall = 28,
    // Has to stay one above the last action: at 29, ids 0 to 28 are created. A new action goes
    // before it and also needs a case in MenuActionProvider::getActionText, or its text stays
    // empty.
    MenuActionCount = 29
};
Q_ENUM_NS(MenuActionId)

} // namespace Providers
