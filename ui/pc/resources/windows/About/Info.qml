import QtQuick 2.3
import Quorvel 2.0

// The Info tab: product, version, rights line, build and the terms and privacy links. A
// Ctrl-click on the product name reveals the diagnostic shortcuts as links.
Column {
    id: info
    objectName: "aboutInfo"
    spacing: 9
    width: parent ? parent.width : 340

    // The About document's root with the texts.
    property var about: null
    property bool shortcutsShown: false
    // The texts of the About document, empty until the loader hands it over.
    readonly property var t: about ? about : ({ "productName": "", "infoTitle": "", "infoDetails": "", "version": "",
        "accessCode": "", "copyright": "", "website": "", "websiteUrl": "", "build": "" })
    property var shortcutNames: []

    readonly property bool termsShown: AppInfo.isLiveMeetingVariant && AppInfo.termsUrl !== ""
    readonly property bool privacyShown: AppInfo.privacyPolicyUrl !== ""

    function readShortcuts() {
        shortcutNames = rootWindow.activeShortcuts()
    }

    function shortcutText(name) {
        if (name === "showSessionDebugWindow")
            return qsTr("Show session debug") + rootWindow.languageChangeProperty
        if (name === "showQmlLoggerWindow")
            return qsTr("Show QML Logger Window") + rootWindow.languageChangeProperty
        if (name === "showStyleView")
            return qsTr("Show style view") + rootWindow.languageChangeProperty
        if (name === "showXmppDebugConsole")
            return qsTr("Show XMPP debug console") + rootWindow.languageChangeProperty
        return ""
    }

    Component.onCompleted: readShortcuts()

    Connections {
        target: rootWindow
        function onShortcutsChanged() { info.readShortcuts() }
    }

    Text {
        id: productNameText
        objectName: "productNameText"
        textFormat: Text.PlainText
        text: info.t.productName
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeEmphasis
        font.bold: true
        color: newKeloStyle.getColor("PrimaryContentText")

        MouseArea {
            objectName: "productNameArea"
            anchors.fill: parent
            onClicked: function(mouse) {
                if (mouse.button === Qt.LeftButton && (mouse.modifiers & Qt.ControlModifier))
                    info.shortcutsShown = true
            }
        }
    }

    Column {
        id: shortcutList
        objectName: "shortcutList"
        visible: info.shortcutsShown
        spacing: 2

        Repeater {
            model: info.shortcutNames
            delegate: Text {
                objectName: "shortcutLink_" + modelData
                textFormat: Text.RichText
                text: "<a href=\"" + modelData + "\" style=\"color:" + newKeloStyle.getColor("PrimaryButton")
                      + "; text-decoration:none\">" + info.shortcutText(modelData) + "</a>"
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeSmall
                onLinkActivated: rootWindow.shortcutLinkClicked(modelData)
            }
        }
    }

    SelectableText {
        objectName: "infoTitleText"
        width: info.width
        text: "<b>" + info.t.infoTitle + "</b><br>" + info.t.infoDetails
    }

    DottedLine { width: info.width }

    SelectableText {
        objectName: "versionText"
        width: info.width
        font.pixelSize: newKeloStyle.fontSizeSmall
        text: "<b>" + info.t.version + "</b>"
              + (AppInfo.isUCaaSVariant ? "<br><b>" + info.t.accessCode + "</b>" : "")
              + "<br><br>" + info.t.productName
              + "<br>" + info.t.copyright
              + "<br><a href=\"" + info.t.websiteUrl + "\" style=\"color:" + newKeloStyle.getColor("PrimaryButton")
              + "; text-decoration:none\">" + info.t.website + "</a>"
              + "<br>" + info.t.build
        onLinkActivated: Qt.openUrlExternally(link)
    }

    DottedLine {
        width: info.width
        visible: info.termsShown || info.privacyShown
    }

    Row {
        objectName: "legalLinks"
        spacing: 6
        visible: info.termsShown || info.privacyShown

        LinkButton {
            objectName: "termsLink"
            visible: info.termsShown
            label: qsTr("Terms") + rootWindow.languageChangeProperty
            onActivated: Qt.openUrlExternally(AppInfo.termsUrl)
        }

        Text {
            visible: info.termsShown && info.privacyShown
            text: "|"
            font.pixelSize: newKeloStyle.fontSizeSmall
            color: newKeloStyle.getColor("PrimaryContentText")
        }

        LinkButton {
            objectName: "privacyLink"
            visible: info.privacyShown
            label: qsTr("Privacy Policy") + rootWindow.languageChangeProperty
            onActivated: Qt.openUrlExternally(qmlHelper.resolvePrivacyPolicyUrl(AppInfo.privacyPolicyUrl))
        }
    }
}
