.pragma library

// The picture of a contact's presence state (Zelcor::Presence::PresenceState::IMPState); an
// unknown state has none.
var pictures = {
    1: "presence_pending",
    2: "presence_offline", 3: "presence_offline",
    4: "presence_away", 7: "presence_away",
    5: "presence_awayonmobile",
    6: "presence_incall", 16: "presence_incall", 17: "presence_incall",
    8: "presence_inactive",
    9: "presence_present", 12: "presence_present",
    10: "presence_ondesk",
    11: "presence_onmobile",
    13: "presence_busy", 19: "presence_busy", 20: "presence_busy", 21: "presence_busy",
    14: "presence_inmeeting", 15: "presence_inmeeting", 26: "presence_inmeeting",
    18: "presence_dnd"
}

function pictureOf(state) {
    var name = pictures[state]
    if (name === undefined && state >= 22 && state <= 30)
        name = "presence_busy"
    return name === undefined ? "" : "qrc:/presence/" + name + ".png"
}
