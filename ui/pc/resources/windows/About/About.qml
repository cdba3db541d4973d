import QtQuick 2.3
import QtQuick.Controls 1.3
import Quorvel 2.0
import Quorvel.Controls 2.0
import Quorvel.Styles 2.0

Rectangle {
    id: aboutRoot
    objectName: "aboutRoot"
    width: 360
    height: 360
    color: newKeloStyle.getColor("ContentBackground")

    readonly property string productName: rootWindow.productName
    readonly property string organizationName: rootWindow.organizationName
    readonly property int buildYear: rootWindow.buildYear

    readonly property string infoTitle: qsTr("All-in-one unified communications") + rootWindow.languageChangeProperty
    readonly property string infoDetails: qsTr("Leverage the power of %1 to allow users to access business communications and collaboration services from their favorite devices - wherever they happen to be.").arg(productName) + rootWindow.languageChangeProperty
    readonly property string version: qsTr("Version %1").arg(AppInfo.patchVersion) + rootWindow.languageChangeProperty
    readonly property string accessCode: AppInfo.isUCaaSVariant ? qsTr("Access Code %1").arg(AppInfo.accessCode) + rootWindow.languageChangeProperty : ""
    readonly property string copyright: qsTr("Copyright © %1 %2. All rights reserved.").arg(buildYear).arg(organizationName) + rootWindow.languageChangeProperty
    readonly property string website: qsTr("www.tarnel.example") + rootWindow.languageChangeProperty
    readonly property string websiteUrl: "https://www.tarnel.example/"
    readonly property string build: qsTr("Build %1").arg(AppInfo.version) + rootWindow.languageChangeProperty

    property int currentTab: 1

    Tabs {
        id: tabs
        objectName: "aboutTabs"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        currentTab: aboutRoot.currentTab
        infoAccessibleText: [aboutRoot.productName, aboutRoot.infoTitle, aboutRoot.infoDetails, aboutRoot.version,
            aboutRoot.accessCode, aboutRoot.productName, aboutRoot.copyright, aboutRoot.website,
            aboutRoot.build].join(", ")
        onTabSelected: aboutRoot.currentTab = tab
    }

    ScrollView {
        id: scroll
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

        Loader {
            id: pageLoader
            objectName: "aboutPageLoader"
            width: scroll.viewport.width
            sourceComponent: aboutRoot.currentTab === 1 ? infoPage
                           : aboutRoot.currentTab === 2 ? eulaPage : legalNoticesPage

            Component {
                id: infoPage
                Info {
                    about: aboutRoot
                }
            }
            Component {
                id: eulaPage
                EulaPage {}
            }
            Component {
                id: legalNoticesPage
                LegalNoticesContent {}
            }
        }
    }
}
