import QtQuick 2.3
import Quorvel 2.0
import "shareHelper.js" as ShareHelper

// Votes the menu items of one communications area: which are visible and enabled, two texts,
// and what some items do when triggered. It reads the area's context property
// commsSessionUiData; each vote has the item's id name as objectName. The zoom items of a viewed
// share follow the web collaboration's scale and its limits.
Item {
    id: actionsEnabler

    readonly property var uiData: commsSessionUiData
    readonly property var session: uiData ? uiData.session : null
    readonly property var store: uiData ? uiData.menuBarHandler : null
    readonly property var chat: session ? session.chat : null
    readonly property var call: session ? session.call : null
    readonly property var webcollab: session ? session.webcollab : null
    readonly property var shareHandler: session ? session.shareHandler : null

    readonly property bool shownInWindow: !!uiData && uiData.uiShowMode === CommsUIDefs.ShownInWindow
    readonly property bool chatActive: !!chat && !!chat.active
    readonly property bool sessionOwner: shareHandler ? !!shareHandler.isOwner : !!session && !!session.isOwner
    readonly property bool groupSession: !!session && !!session.isGroup
    readonly property bool groupMessagingSession: !!chat && !!chat.isBroadcast
    readonly property bool myRoomOwner: !!session && !!session.isOwnMyRoom
    readonly property bool moderatorControls: !!uiData && !!uiData.configXML
        && !!uiData.configXML.conferenceModeratorControls
    readonly property bool groupSessionRoomOwnerOrModerator: groupSession
        && (myRoomOwner || (sessionOwner && moderatorControls))
    readonly property bool inActiveCall: !!call && call.state === Call.InACall
    readonly property bool inVideoCall: !!call && call.type === Call.Video
    readonly property bool viewingShare: !!webcollab && webcollab.state === WebcollabNew.ViewingShare
    readonly property bool wcActive: !!webcollab && webcollab.state !== WebcollabNew.None
        && webcollab.state !== WebcollabNew.Error
    readonly property bool isLMSessionOwner: !!session && !!session.isLiveMeeting && !!session.ownParticipant
        && !!session.ownParticipant.isOwner
    readonly property bool dialInStarted: !!session && !!session.dialInConferenceStarted
    readonly property bool dialInLocked: !!session && !!session.dialInConferenceLocked
    readonly property string floorHolderName: ShareHelper.getFloorHolderName(session,
        uiData ? uiData.commsSessionUiHelper : null, AppInfo.isUCaaSVariant)
    readonly property var audioCallAction: !!uiData && !!uiData.actionsProvider
        ? uiData.actionsProvider.getActionById(Action.Call) : null
    readonly property bool audioCallEnabled: !!audioCallAction && !!audioCallAction.enabled
    readonly property bool externalSharing: !!session && !!session.externalWebcollab
    readonly property string title: uiData ? uiData.title : ""
    readonly property bool hasParticipants: !!session && !!session.hasParticipants
    readonly property bool ownContactSession: !!session && !!session.isOwnContact
    readonly property bool infoPaneVisible: !!uiData && !!uiData.infoPaneVisible
    readonly property bool ostrelAvailable: !!uiData && !!uiData.ostrelUrlLoader
    readonly property bool ostrelVisible: !!uiData && !!uiData.ostrelVisible
    readonly property bool previewing: !!uiData && !!uiData.previewing
    readonly property bool shareFitted: viewingShare && !!webcollab && !!webcollab.fitToScreen
    readonly property int shareScale: viewingShare ? webcollab.scalePercentage : 0

    readonly property alias shareEnabler: shareEnabler

    ShareEnabler {
        id: shareEnabler
        session: actionsEnabler.session
    }

    property list<Item> votes: [
        MenuVote {
            objectName: "EShowCommsWindow"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EShowCommsWindow
            votedVisible: actionsEnabler.shownInWindow
        },
        MenuVote {
            objectName: "EHideCommsWindow"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EHideCommsWindow
            votedVisible: actionsEnabler.shownInWindow
            votedEnabled: !!actionsEnabler.uiData && !!actionsEnabler.uiData.uiVisible
        },
        MenuVote {
            objectName: "EOpenCommsTab"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EOpenCommsTab
            votedEnabled: !actionsEnabler.uiData || !actionsEnabler.uiData.isActiveTab
            votedVisible: !actionsEnabler.shownInWindow
        },
        MenuVote {
            objectName: "ESendFile"
            store: actionsEnabler.store
            itemId: MenuBarActionId.ESendFile
            votedVisible: !!actionsEnabler.session && !actionsEnabler.groupSession && actionsEnabler.chatActive
        },
        MenuVote {
            objectName: "EStartShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EStartShare
            votedVisible: shareEnabler.canShare
            votedEnabled: shareEnabler.connected
                && (actionsEnabler.externalSharing || (!shareEnabler.shareOngoing && !shareEnabler.isBroadcastChat))
        },
        MenuVote {
            objectName: "EPauseShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EPauseShare
            votedVisible: shareEnabler.canPause
        },
        MenuVote {
            objectName: "EResumeShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EResumeShare
            votedVisible: shareEnabler.canResume
        },
        MenuVote {
            objectName: "EStopShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EStopShare
            votedVisible: shareEnabler.canStop
        },
        MenuVote {
            objectName: "EStopParticipantShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EStopParticipantShare
            votedVisible: shareEnabler.canStopParticipant
            votedText: qsTranslate("In ../Sharing/ menu", "&End %1's Share").arg(actionsEnabler.literalMenuText(actionsEnabler.floorHolderName))
                + rootWindow.languageChangeProperty
        },
        MenuVote {
            objectName: "EShowAppWhenSharing"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EShowAppWhenSharing
            votedVisible: shareEnabler.canShare
        },
        MenuVote {
            objectName: "EAllowParticipantShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EAllowParticipantShare
            votedVisible: shareEnabler.canEnableParticipantShare
        },
        MenuVote {
            objectName: "EFitToScreenShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EFitToScreenShare
            votedEnabled: actionsEnabler.viewingShare && !actionsEnabler.shareFitted
        },
        MenuVote {
            objectName: "E50PercentShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.E50PercentShare
            votedEnabled: actionsEnabler.viewingShare && actionsEnabler.shareScale !== 50
        },
        MenuVote {
            objectName: "E100PercentShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.E100PercentShare
            votedEnabled: actionsEnabler.viewingShare && actionsEnabler.shareScale !== 100
        },
        MenuVote {
            objectName: "E200PercentShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.E200PercentShare
            votedEnabled: actionsEnabler.viewingShare && actionsEnabler.shareScale !== 200
        },
        MenuVote {
            objectName: "EZoomInShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EZoomInShare
            votedEnabled: actionsEnabler.viewingShare && actionsEnabler.shareScale < actionsEnabler.webcollab.maxScalePercentage
        },
        MenuVote {
            objectName: "EZoomOutShare"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EZoomOutShare
            votedEnabled: actionsEnabler.viewingShare && actionsEnabler.shareScale > actionsEnabler.webcollab.minScalePercentage
        },
        MenuVote {
            objectName: "ELockAudioConference"
            store: actionsEnabler.store
            itemId: MenuBarActionId.ELockAudioConference
            votedVisible: actionsEnabler.dialInStarted && !actionsEnabler.dialInLocked
        },
        MenuVote {
            objectName: "EUnlockAudioConference"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EUnlockAudioConference
            votedVisible: actionsEnabler.dialInStarted && actionsEnabler.dialInLocked
        },
        MenuVote {
            objectName: "EViewParticipants"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EViewParticipants
            votedVisible: actionsEnabler.groupSession && !actionsEnabler.infoPaneVisible
        },
        MenuVote {
            objectName: "EHideParticipants"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EHideParticipants
            votedVisible: actionsEnabler.groupSession && actionsEnabler.infoPaneVisible
        },
        MenuVote {
            objectName: "EDismissAllParticipants"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EDismissAllParticipants
            votedVisible: actionsEnabler.groupSessionRoomOwnerOrModerator && actionsEnabler.hasParticipants
                && (actionsEnabler.chatActive || actionsEnabler.wcActive || actionsEnabler.dialInStarted)
        },
        MenuVote {
            objectName: "ECopyMyRoomAttendees"
            store: actionsEnabler.store
            itemId: MenuBarActionId.ECopyMyRoomAttendees
            votedVisible: actionsEnabler.myRoomOwner
        },
        MenuVote {
            objectName: "EMuteAllParticipants"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EMuteAllParticipants
            votedVisible: actionsEnabler.dialInStarted && actionsEnabler.groupSessionRoomOwnerOrModerator
        },
        MenuVote {
            objectName: "EUnmuteAllParticipants"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EUnmuteAllParticipants
            votedVisible: actionsEnabler.dialInStarted && actionsEnabler.groupSessionRoomOwnerOrModerator
        },
        MenuVote {
            objectName: "MenuBarTextId.EParticipants"
            store: actionsEnabler.store
            itemId: MenuBarTextId.EParticipants
            votedText: qsTranslate("In ../any_communication/ menu", "Participants") + rootWindow.languageChangeProperty
            votedVisible: actionsEnabler.groupSession || actionsEnabler.groupMessagingSession
        },
        MenuVote {
            objectName: "EShowInCallDialpad"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EShowInCallDialpad
            votedVisible: !actionsEnabler.groupMessagingSession
        },
        MenuVote {
            objectName: "Action.Call"
            store: actionsEnabler.store
            itemId: Action.Call
            votedVisible: !actionsEnabler.groupMessagingSession
        },
        MenuVote {
            objectName: "Action.QviCall"
            store: actionsEnabler.store
            itemId: Action.QviCall
            votedVisible: !actionsEnabler.groupMessagingSession
        },
        MenuVote {
            objectName: "Action.VideoCall"
            store: actionsEnabler.store
            itemId: Action.VideoCall
            votedVisible: !actionsEnabler.groupMessagingSession
        },
        MenuVote {
            objectName: "MenuBarMenuId.ECallSecurity"
            store: actionsEnabler.store
            itemId: MenuBarMenuId.ECallSecurity
            votedVisible: !actionsEnabler.groupMessagingSession
        },
        MenuVote {
            objectName: "MenuBarMenuId.ESharing"
            store: actionsEnabler.store
            itemId: MenuBarMenuId.ESharing
            votedVisible: !actionsEnabler.groupMessagingSession
        },
        MenuVote {
            objectName: "Action.Chat"
            store: actionsEnabler.store
            itemId: Action.Chat
            votedVisible: !actionsEnabler.chatActive
        },
        MenuVote {
            objectName: "Action.ViewOstrel"
            store: actionsEnabler.store
            itemId: Action.ViewOstrel
            votedVisible: !!actionsEnabler.session && (!actionsEnabler.ownContactSession || actionsEnabler.groupSession)
                && actionsEnabler.ostrelAvailable && !actionsEnabler.ostrelVisible
        },
        MenuVote {
            objectName: "Action.HideOstrel"
            store: actionsEnabler.store
            itemId: Action.HideOstrel
            votedVisible: actionsEnabler.ostrelVisible
        },
        MenuVote {
            objectName: "EEnterFullScreen"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EEnterFullScreen
            votedVisible: !rootWindow.isFullscreen
            forwardsTrigger: true
            onTriggered: rootWindow.setFullscreen(true)
        },
        MenuVote {
            objectName: "EExitFullScreen"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EExitFullScreen
            votedVisible: !!rootWindow.isFullscreen
            forwardsTrigger: true
            onTriggered: rootWindow.setFullscreen(false)
        },
        MenuVote {
            objectName: "EConnectAudioCall"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EConnectAudioCall
            votedEnabled: actionsEnabler.audioCallEnabled
            votedVisible: !actionsEnabler.call
            forwardsTrigger: true
            onTriggered: actionsEnabler.triggerAudioCall()
        },
        MenuVote {
            objectName: "EDisconnectAudioCall"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EDisconnectAudioCall
            votedVisible: !!actionsEnabler.call && actionsEnabler.audioCallEnabled
            forwardsTrigger: true
            onTriggered: actionsEnabler.triggerAudioCall()
        },
        MenuVote {
            objectName: "EShowVideoPreview"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EShowVideoPreview
            votedVisible: actionsEnabler.inVideoCall && !actionsEnabler.previewing
            votedEnabled: actionsEnabler.inActiveCall
            forwardsTrigger: true
            onTriggered: actionsEnabler.setPreviewing(true)
        },
        MenuVote {
            objectName: "EHideVideoPreview"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EHideVideoPreview
            votedVisible: actionsEnabler.inVideoCall && actionsEnabler.previewing
            votedEnabled: actionsEnabler.inActiveCall
            forwardsTrigger: true
            onTriggered: actionsEnabler.setPreviewing(false)
        },
        MenuVote {
            objectName: "EEndMeeting"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EEndMeeting
            votedVisible: actionsEnabler.isLMSessionOwner
            forwardsTrigger: true
            onTriggered: actionsEnabler.closeConference()
        },
        MenuVote {
            objectName: "EShowLMCommsWindow"
            store: actionsEnabler.store
            itemId: MenuBarActionId.EShowLMCommsWindow
            votedText: actionsEnabler.literalMenuText(actionsEnabler.title)
        }
    ]

    // The vote with that objectName (an item id's name), or null.
    // A name from outside in a menu text: an "&" in it is shown, not taken as a mnemonic.
    function literalMenuText(text) {
        return text.replace(/&/g, "&&")
    }

    function vote(name) {
        for (var i = 0; i < votes.length; ++i) {
            if (votes[i].objectName === name)
                return votes[i];
        }
        return null;
    }

    function setPreviewing(previewing) {
        if (uiData)
            uiData.previewing = previewing;
    }

    function closeConference() {
        if (session)
            session.closeConference();
    }

    function triggerAudioCall() {
        if (audioCallAction)
            audioCallAction.trigger();
    }
}
