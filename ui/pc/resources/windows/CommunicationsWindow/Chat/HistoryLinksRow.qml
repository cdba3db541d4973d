import QtQuick 2.15

// The links on top of a chat that choose how far back its history shows.
Item {
    id: row
    objectName: "historyLinksRow"

    // Rows with "age" and "name"; null: no links.
    property QtObject linksModel: null
    property int currentAge: -1

    signal ageChosen(int age)

    implicitHeight: links.implicitHeight + 8

    Row {
        id: links
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        spacing: 12

        Repeater {
            model: row.linksModel

            Text {
                objectName: "historyLink" + age
                text: name
                textFormat: Text.PlainText
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeSmall
                font.underline: age !== row.currentAge
                color: age === row.currentAge ? newKeloStyle.getColor("PrimaryContentText")
                                              : newKeloStyle.getColor("PrimaryButton")
                Accessible.role: Accessible.Link
                Accessible.name: name
                Accessible.onPressAction: row.ageChosen(age)

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.ageChosen(age)
                }
            }
        }
    }
}
