import QtQuick 2.15

// A contact's picture from the avatar provider; a picture that cannot be shown gives way to the
// default picture.
Image {
    id: avatar

    // The Zelcor::Contacts::IContact; may be null.
    property QtObject contact: null

    readonly property var presence: contact ? contact.presence : null
    readonly property string defaultSource: "image://avatars/default/small"
    readonly property string contactSource: {
        var key = presence && presence.avatarId ? String(presence.avatarId) : ""
        return key !== "" ? "image://avatars/" + key + "/small" : defaultSource
    }
    // The contact's own picture could not be shown.
    property bool failed: false

    onContactSourceChanged: failed = false

    sourceSize.width: width
    sourceSize.height: height
    asynchronous: true
    // Pictures of an image provider that is not there now are not asked for.
    source: {
        var wanted = failed ? defaultSource : contactSource
        return qmlHelper.checkResource(wanted) ? wanted : ""
    }
    onStatusChanged: {
        if (status === Image.Error)
            failed = true
    }
}
