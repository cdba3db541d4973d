#pragma once
// The menu identifiers. Context, item types, menus, actions and texts share one integer space,
// so that one number names one thing wherever it is stored or passed; the window context is a
// bit set of window kinds.

#include <QMetaEnum>
#include <QObject>
#include <QString>

namespace Utils {
namespace MenuBar {

// Each family but WindowContext answers whether it has a key for a number (isValid).

class WindowContext
{
    Q_GADGET
public:
    enum Value {
        ENoContext = 0,
        EMainWindow = 2,
        ECommsWindow = 4,
        ELMCommsWindow = 8,
        ELoginWindow = 16,
        ELMLoginWindow = 32,
        EAllContexts = -1
    };
    Q_ENUM(Value)
};

// What a layout is built for: the menu bar of one window kind (42 to 46) or an action context.
class Context
{
    Q_GADGET
public:
    enum Value {
        EMainWindow = 42,
        ECommsWindow = 43,
        ELMCommsWindow = 44,
        ELoginWindow = 45,
        ELMLoginWindow = 46,
        ESelectedContactsActions = 47,
        EContactsCommsActions = 48,
        EContactsEditActions = 49,
        EIncomingCall = 50,
        ECommsActions = 51,
        EVoiceMailCommsActions = 52,
        ECommsContactActions = 53,
        EInvalid = 54
    };
    Q_ENUM(Value)
    static bool isValid(int value);
};

// The kind of a layout item, and so what its id means.
class ItemType
{
    Q_GADGET
public:
    enum Value {
        EZelcorAction = 55,
        EProviderAction = 56,
        EMenuBarAction = 57,
        ECommsWindowAction = 58,
        EActionGroup = 59,
        EMenu = 60,
        ELayout = 61,
        EText = 62,
        ESeparator = 63,
        EInvalid = 64
    };
    Q_ENUM(Value)
    static bool isValid(int value);
};

class MenuId
{
    Q_GADGET
public:
    enum Value {
        EFileOrAppName = 65,
        EEdit = 66,
        EContacts = 67,
        ECalls = 68,
        EConversations = 69,
        EView = 70,
        EMeeting = 71,
        EWindow = 72,
        EHelp = 73,
        ECommunication = 74,
        EContact = 75,
        EGroups = 76,
        EExecutiveAssistant = 77,
        EVoiceMail = 78,
        ESharing = 79,
        ETransferTo = 80,
        EConferenceWith = 81,
        EShowOrMarkCalls = 82,
        EShowOrMarkChats = 83,
        EShowOrMarkVoiceMails = 84,
        EProfile = 85,
        EAddToGroup = 86,
        ERemoveFromGroup = 87,
        ECallSecurity = 88,
        ECallRecording = 89,
        EMyRoomInvitations = 90,
        EProfilePhoto = 91,
        ECommsParticipant = 92,
        EDefaultCallType = 93,
        ERetrieveParkedCall = 94,
        EAvailability = 95,
        EInvalid = 96
    };
    Q_ENUM(Value)
    static bool isValid(int value);
};

// Menu-bar actions: 97 plus the position in the list.
class ActionId
{
    Q_GADGET
public:
    enum Value {
        EQuit = 97,
        ESignOut = 98,
        ESignIn = 99,
        ECancelSignIn = 100,
        EEditServerAddress = 101,
        ECut = 102,
        ECopy = 103,
        EPaste = 104,
        ESelectAll = 105,
        EEmoji = 106,
        EDeleteContacts = 107,
        EMuteMicrophone = 108,
        EVolumeUp = 109,
        EVolumeDown = 110,
        EConnectAudioCall = 111,
        EDisconnectAudioCall = 112,
        EShowVideoPreview = 113,
        EHideVideoPreview = 114,
        EEndMeeting = 115,
        EAcceptIncomingQviCall = 116,
        EAnswerIncomingCallWithAudio = 117,
        EAnswerIncomingCallWithVideo = 118,
        EDeclineIncomingCall = 119,
        EMinimize = 120,
        EZoom = 121,
        EShowLMCommsWindow = 122,
        EClose = 123,
        ECloseTab = 124,
        ESelectNextTab = 125,
        ESelectPreviousTab = 126,
        EAlwaysOnTop = 127,
        EShowMainWindow = 128,
        EChangeProfilePhoto = 129,
        EClearProfilePhoto = 130,
        EOpenMyRoom = 131,
        EOpenContacts = 132,
        EOpenEnterpriseDirectory = 133,
        EMarkAllHistoryAsViewed = 134,
        EShowDialpad = 135,
        EShowWebLinks1 = 136,
        EShowWebLinks2 = 137,
        EShowWebLinks3 = 138,
        EShowWebLinks4 = 139,
        EShowOstrel = 140,
        ETeamTelephony = 141,
        EShowCalls = 142,
        EMarkCallAsViewed = 143,
        EShowChats = 144,
        EMarkChatAsViewed = 145,
        EShowVoiceMails = 146,
        EMarkVoiceMailAsViewed = 147,
        ENewChat = 148,
        ENewContact = 149,
        ENewGroup = 150,
        ESearchContacts = 151,
        EShowInCallDialpad = 152,
        EShowCommsWindow = 153,
        EOpenCommsTab = 154,
        EHideCommsWindow = 155,
        EShowAllChatHistory = 156,
        ELockAudioConference = 157,
        EUnlockAudioConference = 158,
        EEnterFullScreen = 159,
        EExitFullScreen = 160,
        EViewParticipants = 161,
        EHideParticipants = 162,
        EDismissAllParticipants = 163,
        EMuteAllParticipants = 164,
        EUnmuteAllParticipants = 165,
        EOwnProfile = 166,
        ESaveProfile = 167,
        ECancelEdit = 168,
        EImportProfile = 169,
        EAddContact = 170,
        ESendFile = 171,
        EStartShare = 172,
        EPauseShare = 173,
        EResumeShare = 174,
        EFitToScreenShare = 175,
        E50PercentShare = 176,
        E100PercentShare = 177,
        E200PercentShare = 178,
        EZoomInShare = 179,
        EZoomOutShare = 180,
        EStopShare = 181,
        EStopParticipantShare = 182,
        EShowAppWhenSharing = 183,
        EAllowParticipantShare = 184,
        ETransferToExecutive = 185,
        EMuteParticipant = 186,
        EUnmuteParticipant = 187,
        EPrivateChat = 188,
        EDismissParticipant = 189,
        EPromoteToModerator = 190,
        EDemoteFromModerator = 191,
        ECopyMyRoomAttendees = 192,
        ECheckForUpdates = 193,
        EInvalid = 194
    };
    Q_ENUM(Value)
    static bool isValid(int value);
};

// Places in a layout that a handler fills with entries of its own when the menu is built.
class ActionGroupId
{
    Q_GADGET
public:
    enum Value {
        EGroups = 195,
        ECallSettings = 196,
        ECallPullAndPark = 197,
        ECallAsExecutiveAssistant = 198,
        EVoiceMailCommsActions = 199,
        ECallSecurityLevels = 200,
        EContactListStyle = 201,
        ECurrentCommunications = 202,
        ETransferToExecutive = 203,
        ETransferToCommunications = 204,
        EConferenceWithCommunications = 205,
        ECommsParticipants = 206,
        EInvalid = 207
    };
    Q_ENUM(Value)
    static bool isValid(int value);
};

// Label items.
class TextId
{
    Q_GADGET
public:
    enum Value {
        ESelectedContactName = 208,
        EActiveCommunications = 209,
        EParticipants = 210,
        ECallAs = 211,
        EInvalid = 212
    };
    Q_ENUM(Value)
    static bool isValid(int value);
};

// "%1::%2(%3)" of any class's registered enumerator set: class name, set name, key or number.
QString enumText(const QMetaObject& family, const QMetaEnum& values, int value);

// "Utils::MenuBar::ActionId::Value(EQuit)": the family, its enumerator set and the key, or the
// number when the family has no key for it. These texts serve log records only.
QString enumToString(WindowContext::Value value);
QString enumToString(Context::Value value);
QString enumToString(ItemType::Value value);
QString enumToString(MenuId::Value value);
QString enumToString(ActionId::Value value);
QString enumToString(ActionGroupId::Value value);
QString enumToString(TextId::Value value);
// An id of a family the caller does not hold: the first family of the shared space with a key
// for it, else a core action id, else an empty text.
QString enumToString(int id);
// A layout item's id read by the item's type; "no id" for separators and invalid items.
QString layoutItemIdToString(ItemType::Value type, int id);

} // namespace MenuBar
} // namespace Utils
