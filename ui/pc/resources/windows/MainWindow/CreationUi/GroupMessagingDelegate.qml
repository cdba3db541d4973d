import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Utils 2.0
import ".."

// A group chat among the search results of the "To" field: the group picture and the first three
// participants, the typed text marked in their names. A click or Enter chooses it.
Rectangle {
    id: row
    objectName: "groupMessagingRow"

    // The names of the group chat's participants.
    property var participantNames: []
    // The text typed into the "To" field, marked where the names contain it.
    property string searchText: ""
    property bool selected: false
    property bool showPicture: true

    readonly property string allNames: participantNames.join(", ")
    readonly property int shownCount: 3
    readonly property string moreText: participantNames.length > shownCount
        ? qsTr(", + %1 more").arg(participantNames.length - shownCount) + rootWindow.languageChangeProperty : ""

    signal chosen()

    // Rich text of the names with the search text in bold; the names themselves are never markup.
    function markedNames() {
        var shown = participantNames.slice(0, shownCount).join(", ")
        return __mark(shown) + __escape(moreText)
    }
    function __escape(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }
    function __mark(text) {
        var wanted = searchText.trim().toLowerCase()
        if (wanted === "")
            return __escape(text)
        var lower = text.toLowerCase()
        var result = ""
        var from = 0
        for (var at = lower.indexOf(wanted); at >= 0; at = lower.indexOf(wanted, from)) {
            result += __escape(text.substring(from, at)) + "<b>" + __escape(text.substr(at, wanted.length)) + "</b>"
            from = at + wanted.length
        }
        return result + __escape(text.substring(from))
    }

    height: 42
    color: selected ? newKeloStyle.getColor("CellSelectedBackground") : "transparent"
    activeFocusOnTab: true

    Accessible.role: Accessible.ListItem
    Accessible.name: allNames
    Keys.onReturnPressed: chosen()
    Keys.onEnterPressed: chosen()

    ToolTip {
        id: hint
    }

    HoverShade {
        hovered: mouse.containsMouse
    }

    Image {
        id: avatar
        objectName: "groupAvatar"
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        width: 30
        height: 30
        sourceSize { width: 30; height: 30 }
        visible: row.showPicture
        source: visible && qmlHelper.checkResource(DefaultAvatarUrls.defaultSmallGroupAvatar)
            ? DefaultAvatarUrls.defaultSmallGroupAvatar : ""
    }

    Text {
        objectName: "groupMessagingNames"
        anchors {
            left: row.showPicture ? avatar.right : parent.left
            leftMargin: 8
            right: parent.right
            rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        text: row.markedNames()
        textFormat: Text.StyledText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.chosen()
        onContainsMouseChanged: {
            if (containsMouse)
                hint.showToolTip(row.allNames)
            else
                hint.hideToolTip()
        }
    }
}
