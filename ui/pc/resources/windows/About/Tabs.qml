import QtQuick 2.3

// The About window's tab bar: Info (1), License (2) and Legal Notices (3).
Rectangle {
    id: tabBar
    height: 50
    color: newKeloStyle.getColor("AppNotificationBackground")

    property int currentTab: 1
    // Read out after the Info tab's label while that tab has the focus.
    property string infoAccessibleText: ""
    signal tabSelected(int tab)

    Rectangle {
        anchors.centerIn: parent
        width: 349
        height: 32
        radius: 4
        color: newKeloStyle.getColor("PrimaryBackground")

        Row {
            anchors.centerIn: parent
            spacing: 0

            Repeater {
                model: [
                    { "tab": 1, "name": "infoTab", "label": qsTr("Info") },
                    { "tab": 2, "name": "licenseTab", "label": qsTr("License") },
                    { "tab": 3, "name": "legalNoticesTab", "label": qsTr("Legal Notices") }
                ]

                delegate: Rectangle {
                    id: tabItem
                    objectName: modelData.name
                    readonly property bool active: tabBar.currentTab === modelData.tab
                    readonly property string label: modelData.label + rootWindow.languageChangeProperty
                    width: 115
                    height: 30
                    radius: 4
                    color: newKeloStyle.getColor(active ? "PrimaryButton" : "PrimaryButtonReverse")
                    activeFocusOnTab: true

                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData.tab === 1 && activeFocus && active
                                     ? label + ", " + tabBar.infoAccessibleText : label

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: tabItem.label
                        font.family: newKeloStyle.fontFamily
                        font.pixelSize: newKeloStyle.fontSizeNormal
                        color: newKeloStyle.getColor(tabItem.active ? "PrimaryButtonReverse" : "PrimaryButton")
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: tabBar.tabSelected(modelData.tab)
                    }

                    Keys.onSpacePressed: tabBar.tabSelected(modelData.tab)
                    Keys.onReturnPressed: tabBar.tabSelected(modelData.tab)
                    Keys.onEnterPressed: tabBar.tabSelected(modelData.tab)
                }
            }
        }
    }
}
