import QtQuick 2.15

// Sign-in through an identity provider: the button below opens the provider's page.
Item {
    id: ssoLogin

    // The translated name of the chosen provider.
    property string providerName: ""

    signal showTooltip(string text)
    signal hideTooltip()

    implicitHeight: 80

    Text {
        objectName: "ssoText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("By clicking the below \"Sign In\" button, you will be redirected to %1 login screen.")
                  .arg(ssoLogin.providerName) + rootWindow.languageChangeProperty
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
        color: newKeloStyle.getColor("LoginText")
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
    }
}
