#pragma once
// Every keyboard shortcut of the program by name, and the one place that turns a name into keys.

#include <QKeySequence>
#include <QObject>

namespace Utils {

class KeyboardShortcuts
{
    Q_GADGET
public:
    // A fixed type: a number from outside the list is a defined value, reported as unknown.
    enum Shortcut : int {
        sNone = 0,
        sUndo,
        sRedo,
        sCopy,
        sCut,
        sPaste,
        sSelectAll,
        sEmoji,
        sFind,
        sFindAgain,
        sMinimize,
        sCloseWindow,
        sSelectNextTab,
        sSelectPreviousTab,
        sNextWindow,
        sPreviousWindow,
        sZoomIn,
        sZoomOut,
        sAlwaysOnTop,
        sSignOut,
        sPreferences,
        sHelp,
        sQuit,
        sNewChat,
        sNewContact,
        sSetAsFavorite,
        sDeleteContact,
        sNewGroup,
        sMoveFirst,
        sMoveLast,
        sPullCall,
        sParkCall,
        sRetrieveParkedCall,
        sSaveProfile,
        sDoNotDisturb,
        sChat,
        sCall,
        sQviCall,
        sVideoCall,
        sJoinRoom,
        sInviteToMyRoom,
        sEmail,
        sViewProfile,
        sCallVoiceMail,
        sQviCallVoiceMail,
        sVideoCallVoiceMail,
        sMute,
        sVolumeUp,
        sVolumeDown,
        sHoldCall,
        sInCallDialpad,
        sTransferToExecutive,
        sOpenShareSelector,
        sStopShare,
        sAnswerIncomingCallWithAudio,
        sAnswerIncomingCallWithVideo,
        sDeclineIncomingCall,
        sSendFile,
        sPresenceAutomatic,
        sPresenceAvailable,
        sPresenceAway,
        sPresenceBusy,
        sPresenceOffline,
        sContacts,
        sDialpad,
        sEnterpriseDirectory,
        sMyRoom,
        sWebLinks1,
        sWebLinks2,
        sWebLinks3,
        sWebLinks4,
        sOstrel,
        sHistoryChats,
        sHistoryCalls,
        sHistoryVoicemails,
        sShowMainWindow,
        sShowSessionDebugWindow,
        sShowQmlLoggerWindow,
        sShowStyleView,
        sStyleViewToggleFontSelector,
        sShowXmppDebugConsole,
        sShowCallDebugInfoWindow,
        sShowLMSessionDebugWindow,
        sCallDebugRenderSwitch,
        sUploadLogs,
        sUnused85,
        sEditAccessCode
    };
    Q_ENUM(Shortcut)

    // The key sequence of a shortcut; empty for the values that have none.
    static QKeySequence getShortcut(Shortcut value);
    // The same for a shortcut held as a number (stored or exchanged): a number that names no
    // shortcut is logged and gives an empty sequence; it is never turned into a Shortcut.
    static QKeySequence getShortcut(int value);
};

} // namespace Utils
