import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// Searches the directory; Enter or a click on a row calls the contact (or joins its room).
Item {
    id: searchView
    objectName: "crSearchView"

    readonly property var search: rootWindow.contactSearch
    readonly property var controller: rootWindow.commsSessionController
    readonly property bool showsResults: !!search && searchField.text.length >= search.minimumSearchLength
    // The controller could not join the picked contact's room; the main view shows why.
    signal joinRoomFailed(var contact)
    signal joinErrorDismissed()

    // The field is cleared after a join; after a failed one it keeps the results, whose contact
    // the join-error box still shows and may call.
    function join(contact) {
        if (!controller || !contact)
            return
        if (controller.joinRoom(contact, false))
            searchField.text = ""
        else
            searchView.joinRoomFailed(contact)
    }


    CRBox { anchors.fill: parent }

    Column {
        anchors.fill: parent
        anchors.margins: sizeHelper.getSize(SizeHelper.MediumMargin)
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        QC1.TextField {
            id: searchField
            objectName: "crSearchField"
            width: parent.width
            height: sizeHelper.getSize(SizeHelper.DialpadInputFieldHeight)
            focus: true
            font.pixelSize: sizeHelper.getSize(SizeHelper.SearchViewNormalTextFontSize)
            placeholderText: qsTr("Search to join") + rootWindow.languageChangeProperty
            onTextChanged: {
                resultList.currentIndex = -1
                searchView.joinErrorDismissed()
                rootWindow.searchContacts(text)
            }
            Keys.onDownPressed: resultList.incrementCurrentIndex()
            Keys.onUpPressed: resultList.decrementCurrentIndex()
            Keys.onReturnPressed: searchView.join(resultList.currentContact())
            Keys.onEnterPressed: searchView.join(resultList.currentContact())
        }

        TextLabel {
            objectName: "crSearchStatus"
            width: parent.width
            textFormat: Text.PlainText
            font.pixelSize: sizeHelper.getSize(SizeHelper.SearchViewNormalTextFontSize)
            color: searchView.showsResults && resultList.count === 0 && !searchView.search.searching
                   ? newKeloStyle.getColor("conferenceRoomHighlightText")
                   : newKeloStyle.getColor("conferenceRoomRecentsLabel")
            text: {
                var language = rootWindow.languageChangeProperty
                if (searchView.search && searchView.search.searching)
                    return qsTr("Searching...") + language
                if (searchView.showsResults && resultList.count === 0)
                    return qsTr("No match found") + language
                if (!searchView.showsResults && resultList.count > 0)
                    return qsTr("Recent:") + language
                return ""
            }
        }

        ListView {
            id: resultList
            objectName: "crSearchResults"
            width: parent.width
            height: parent.height - y
            clip: true
            currentIndex: -1
            model: searchView.showsResults ? rootWindow.contactSearchModel
                 : (searchView.controller && searchView.controller.recentRoomsModel ? searchView.controller.recentRoomsModel : null)

            function currentContact() {
                if (currentIndex < 0 && count > 0)
                    currentIndex = 0
                return currentItem ? currentItem.contact : null
            }

            delegate: Rectangle {
                id: resultRow
                readonly property var contact: model.contact || null
                readonly property int iconSize: sizeHelper.getSize(SizeHelper.ConferenceInfoIconSize)
                width: resultList.width
                height: sizeHelper.getSize(SizeHelper.TextButtonHeight)
                color: ListView.isCurrentItem ? newKeloStyle.getColor("conferenceRoomButtonActive") : "transparent"
                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
                    width: parent.width - 3 * sizeHelper.getSize(SizeHelper.SmallMargin) - resultRow.iconSize
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    activeFocusOnTab: false
                    color: newKeloStyle.getColor("conferenceRoomWhiteText")
                    font.pixelSize: sizeHelper.getSize(SizeHelper.SearchViewNormalTextFontSize)
                    text: parent.contact ? parent.contact.name : ""
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
                    visible: resultRow.ListView.isCurrentItem
                    width: resultRow.iconSize
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    source: "join.svg"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: searchView.join(parent.contact)
                }
            }
        }
    }
}
