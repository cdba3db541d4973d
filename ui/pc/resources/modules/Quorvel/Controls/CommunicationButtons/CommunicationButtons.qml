import QtQuick 2.15
import Quorvel 2.0
import "../Button" as Buttons

// A row of call, chat and similar buttons for a model of core-library actions; only the actions
// listed in actionsToShow appear. Each button also takes dropped contacts.
Row {
    id: buttons

    // Actions: a list of action objects, or an item model with the role "action".
    property var model: null
    property var actionsToShow: [Action.Call, Action.QviCall, Action.VideoCall]
    // Set on an action before it is triggered by a click, unless null.
    property var contactPropertyType: null
    readonly property int buttonSize: 32

    function pictureName(actionId) {
        switch (actionId) {
        case Action.Call: return "call"
        case Action.QviCall: return "qvi_call"
        case Action.VideoCall: return "videocall"
        case Action.Chat: return "chat"
        case Action.Email: return "email"
        case Action.Webcollab: return "webcollab"
        }
        return ""
    }

    function isShown(action) {
        return !!action && actionsToShow.indexOf(action.id) >= 0
    }

    ToolTip {
        id: toolTip
    }

    Repeater {
        model: buttons.model

        Buttons.Button {
            id: actionButton

            readonly property var action: model.modelData || model.action
            readonly property string picture: action ? buttons.pictureName(action.id) : ""

            width: buttons.buttonSize
            height: buttons.buttonSize
            visible: buttons.isShown(action) && picture !== ""
            enabled: !!action && action.enabled
            image_base: picture !== "" ? brandedImgs.pathPrefix() + "windows/MainWindow/" + picture : ""

            onClicked: {
                if (buttons.contactPropertyType !== null)
                    action.setContactPropertyType(buttons.contactPropertyType)
                action.trigger()
                if (toolTip.hideToolTip)
                    toolTip.hideToolTip()
            }

            HoverHandler {
                onHoveredChanged: {
                    if (!hovered) {
                        if (toolTip.hideToolTip)
                            toolTip.hideToolTip()
                        return
                    }
                    if (toolTip.showToolTip && actionButton.action)
                        toolTip.showToolTip(qmlHelper.getTooltip(actionButton.action.id, rootWindow.actionsProvider))
                }
            }

            DropArea {
                id: dropArea
                anchors.fill: parent
                keys: ["application/kelo.contact"]
                onDropped: {
                    // A second drop of the same gesture must not trigger the action again.
                    dropArea.enabled = false
                    reenableTimer.start()
                    if (actionButton.action)
                        actionButton.action.trigger()
                }

                Timer {
                    id: reenableTimer
                    interval: 100
                    onTriggered: dropArea.enabled = true
                }
            }
        }
    }
}
