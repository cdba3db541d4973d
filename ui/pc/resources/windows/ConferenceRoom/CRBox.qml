import QtQuick 2.3

// The backdrop of a content box of the meeting-room screens.
Rectangle {
    color: newKeloStyle.getColor("conferenceRoomBlackBackground")
    opacity: 0.85
}
