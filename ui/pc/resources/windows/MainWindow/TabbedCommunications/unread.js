.pragma library

// The unread chat messages of a session's UI data (0 for other tabs), and the badge text.

function count(commsSessionUiData) {
    if (!commsSessionUiData || !commsSessionUiData.messageModel || !commsSessionUiData.messageModel.sourceModel)
        return 0
    return commsSessionUiData.messageModel.sourceModel.unreadMessageCount
}

function badgeText(unread) {
    return unread > 99 ? "99+" : String(unread)
}
