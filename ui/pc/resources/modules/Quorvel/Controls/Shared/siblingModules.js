// The utility and style modules ("Quorvel.Utils", "Quorvel.Styles") are read through these
// look-ups: where a module or a name is missing the caller gets its fallback, so that a control
// never fails to load for want of them.

function createControlStyles(parent) {
    try {
        return Qt.createQmlObject("import Quorvel.Styles 2.0; ControlStyles { }", parent, "ControlStyles")
    } catch (error) {
        return null
    }
}

// The style component of that name of a ControlStyles object, or null.
function controlStyle(controlStyles, name) {
    return controlStyles && controlStyles[name] ? controlStyles[name] : null
}

var avatarFallbacks = {
    "defaultAvatar": "image://avatars/default/avatar",
    "defaultSmallAvatar": "image://avatars/default/small",
    "defaultCallAvatar": "image://avatars/default/call",
    "defaultSmallCallAvatar": "image://avatars/default/small/call"
}

function createAvatarUrls(parent) {
    try {
        return Qt.createQmlObject("import QtQml 2.15; import Quorvel.Utils 2.0; "
                                  + "QtObject { readonly property var urls: DefaultAvatarUrls }", parent, "DefaultAvatarUrls")
    } catch (error) {
        return null
    }
}

// A default avatar address by its name in DefaultAvatarUrls.
function avatarUrl(avatarUrls, name) {
    var urls = avatarUrls ? avatarUrls.urls : null
    return urls && urls[name] ? String(urls[name]) : avatarFallbacks[name]
}
