import QtQuick 2.3
import QtQuick.Controls 1.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The media statistics of one call, read from the context property "debugInfo". Without a
// statistics object every value is empty.
Item {
    id: callDebugRoot
    objectName: "callDebugRoot"
    width: 400
    height: 600
    focus: true

    readonly property var info: debugInfo
    readonly property int columns: Math.floor(grid.width / 400) + 1

    // A value of the statistics object as text; empty when there is none.
    function v(name) {
        if (!info)
            return ""
        var value = info[name]
        // A key the statistics do not carry reads undefined.
        return value === undefined || value === null ? "" : String(value)
    }
    // Element n of a list value.
    function lv(name, n) {
        if (!info)
            return ""
        var list = info[name]
        return list && n < list.length ? String(list[n]) : ""
    }
    function setValue(name, text) {
        if (info && text !== "")
            info[name] = text
    }
    function size(value) {
        return value ? value.width + "x" + value.height : ""
    }
    function rtcpLines(suffix) {
        var names = [["MOSLQ : ", "getMOSLQ"], ["MOSCQ : ", "getMOSCQ"], ["Loss Rate : ", "getLossRate"],
            ["Discard Rate : ", "getDiscardRate"], ["Burst Density : ", "getBurstDensity"],
            ["Gap Density : ", "getGapDensity"], ["Burst Duration : ", "getBurstDuration"],
            ["Gap Duration : ", "getGapDuration"], ["Round-trip Delay : ", "getRoundTripDelay"],
            ["End-system Delay : ", "getEndSystemDelay"], ["Signal Level : ", "getSignalLevel"],
            ["Noise Level : ", "getNoiseLevel"], ["Residual Echo Return Loss : ", "getRERL"],
            ["GMin : ", "getGmin"], ["R-Factor : ", "getRFactor"], ["Ext R-Factor : ", "getExtRFactor"],
            ["Rx Config : ", "getRXConfig"], ["Nominal Delay : ", "getJBNominal"],
            ["Maximum Delay : ", "getJBMax"], ["Absolute Maximum Delay : ", "getJBAbsMax"]]
        return names.map(function(entry) { return [entry[0], v(entry[1] + suffix)] })
    }

    readonly property string nsModesTip: "kNsUnchanged = 0,   // previously set mode\nkNsDefault,         // platform default\nkNsConference,      // conferencing default\nkNsLowSuppression,  // lowest suppression \nkNsModerateSuppression,\nkNsHighSuppression, \nkNsVeryHighSuppression,     // highest suppression"
    readonly property string agcModeTip: "kAgcUnchanged = 0,   // previously set mode\nkAgcDefault,         // platform default\nkAgcAdaptiveAnalog,  // adaptive mode for use when analog volume control exists (e.g. for PC softphone)\nkAgcAdaptiveDigital, // scaling takes place in the digital domain (e.g. for conference servers and embedded devices)\nkAgcFixedDigital     // can be used on embedded devices where the capture signal level is predictable\n"
    readonly property string ecModeTip: "kEcUnchanged = 0, // previously set mode\nkEcDefault,       // platform default\nkEcConference,    // conferencing default (aggressive AEC)\nkEcAec,           // Acoustic Echo Cancellation\nkEcAecm,          // AEC mobile\n"

    Keys.onPressed: {
        if (event.key === Qt.Key_F5 && info) {
            info.init()
            event.accepted = true
        }
    }

    ToolTip { id: toolTip }

    function hoverTip(text, shown) {
        if (shown)
            toolTip.showToolTip(text)
        else
            toolTip.hideToolTip()
    }

    Text {
        id: lastError
        objectName: "lastError"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: info ? v("lastError") : "No call statistics: the media engine provides none for this call."
    }

    Flickable {
        id: flick
        anchors.top: lastError.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: grid.height
        clip: true

        Grid {
            id: grid
            objectName: "statsGrid"
            width: flick.width
            spacing: 10
            columns: callDebugRoot.columns
            readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

            StatsPanel {
                width: grid.cellWidth
                title: "Video (Sent) statistics"
                lines: [["Codec : ", v("sendVidCodecName")], ["Size : ", size(info ? info.sendVidCodecSize : null)],
                    ["PlType : ", v("sendVidCodecType")], ["Framerate : ", v("outFrameRate")],
                    ["Bitrate (kbps): ", v("outBitRate")], ["Sent Keyframes : ", v("sentVidKeyFrames")],
                    ["Sent Deltaframes : ", v("sentVidDeltaFrames")], ["Send delay (avg) : ", v("vidSendDelayAvg")],
                    ["Send delay (max) : ", v("vidSendDelayMax")], ["FPS(max) : ", v("sendVidCodecMaxFramerate")],
                    ["Bitrate(min) : ", v("sendVidCodecMinBitrate")], ["Bitrate(start) : ", v("sendVidCodecStartBitrate")],
                    ["Bitrate(target) : ", v("sendVidCodecTargetBitrate")], ["Bitrate(max) : ", v("sendVidCodecMaxBitrate")],
                    ["Rate Ctrl Target : ", v("vidCodecTargetBitrate")]]
            }

            Repeater {
                model: 6
                delegate: StatsPanel {
                    readonly property bool talker: lv("recvVidTalkerStatus", index) === "true"
                        || lv("recvVidTalkerStatus", index) === "1"
                    width: grid.cellWidth
                    color: talker ? "yellow" : "white"
                    border.width: talker ? 2 : 1
                    title: "Video (Recv" + index + ") statistics"
                    lines: [["Codec : ", lv("recvVidCodecName", index)], ["Size : ", lv("recvVidCodecSize", index)],
                        ["PlType : ", lv("recvVidCodecType", index)], ["Framerate : ", lv("recvFrameRate", index)],
                        ["Bitrate (kbps): ", lv("recvBitRate", index)], ["Recv Keyframes : ", lv("recvVidKeyFrames", index)],
                        ["Recv Deltaframes : ", lv("recvVidDeltaFrames", index)], ["Recv delay : ", lv("receiveSideDelayMs", index)],
                        ["Last Cumulative Lost : ", lv("recvVidLastCumulativeLost", index)], ["SSRC : ", lv("recvVidSsrc", index)],
                        ["CNAME : ", lv("recvVidCname", index)], ["ID : ", lv("recvVidId", index)],
                        ["Active Talker : ", lv("recvVidTalkerStatus", index)], ["Decode (ms): ", lv("decodeMs", index)],
                        ["Decode Max (ms): ", lv("decodeMaxMs", index)], ["Decode Current delay (ms): ", lv("decodeCurDelay", index)],
                        ["Decode Target delay (ms): ", lv("decodeTarDelay", index)], ["Jitter Buffer (ms): ", lv("decodeJitBufMs", index)],
                        ["Min Play Delay (ms): ", lv("decodeMinPlayDelay", index)], ["Render Delay (ms):", lv("decodeRenderDelay", index)]]
                }
            }

            StatsPanel {
                width: grid.cellWidth
                title: "Audio Codecs"
                lines: [["Sent pltype: ", v("SendApltype")], ["Sent codec: ", v("SendAplname")],
                    ["Sent pl.freq (Hz): ", v("SendAplfreq")], ["Sent pack size (samples): ", v("SendApacsize")],
                    ["Sent channels: ", v("SendAchannels")], ["Sent rate (bps): ", v("SendArate")],
                    ["Recv pltype: ", v("RecvApltype")], ["Recv codec: ", v("RecvAplname")],
                    ["Recv pl.freq (Hz): ", v("RecvAplfreq")], ["Recv pack size (samples): ", v("RecvApacsize")],
                    ["Recv channels: ", v("RecvAchannels")], ["Recv rate (bps): ", v("RecvArate")],
                    ["Mic Level : ", v("SpeakerVolume")]]
            }

            StatsPanel {
                width: grid.cellWidth
                title: "Audio statistics"
                onHoverTip: callDebugRoot.hoverTip(text, shown)
                lines: [["NsStatus : ", v("NsStatus")], ["NsModes : ", v("NsModes"), nsModesTip],
                    ["AgcStatus : ", v("AgcStatus")], ["AgcStatusMode : ", v("AgcStatusMode"), agcModeTip],
                    ["AgcConfigTargetLevel : ", v("AgcConfigTargetLevel")],
                    ["AgcConfigDigitalComprGainDB : ", v("AgcConfigDigitalComprGainDB")],
                    ["AgcConfigLimiterEnable : ", v("AgcConfigLimiterEnable")], ["EcStatus : ", v("EcStatus")],
                    ["EcMode : ", v("EcModes"), ecModeTip], ["EcMetric : ", v("EcMetric")], ["ERL : ", v("ERL")],
                    ["ERLE : ", v("ERLE")], ["RERL : ", v("RERL")], ["ANLP : ", v("ANLP")],
                    ["Delay_median (ms) : ", v("DelayMedian")], ["Delay_std (ms) : ", v("DelayStd")],
                    ["TransientSuppression : ", v("TransientSuppression")]]
            }

            Rectangle {
                width: grid.cellWidth
                height: modes.height + 16
                border.width: 1
                border.color: "black"

                Column {
                    id: modes
                    x: 8
                    y: 8
                    spacing: 2

                    Text {
                        text: "Audio modes"
                        font.pixelSize: newKeloStyle.fontSizeEmphasis
                        font.weight: Font.Medium
                    }
                    Repeater {
                        model: [["NsMode", "NsModes"], ["AgcMode", "AgcStatusMode"], ["EcMode", "EcModes"],
                            ["TransientSuppression", "TransientSuppression"]]
                        delegate: NumberInput {
                            id: modeInput
                            fieldName: modelData[0]
                            onApply: {
                                callDebugRoot.setValue(modelData[1], modeInput.fieldValue)
                                modeInput.fieldValue = ""
                            }
                        }
                    }
                    Text {
                        font.pixelSize: newKeloStyle.fontSizeTiny
                        textFormat: Text.PlainText
                        text: "Mouse-over modes in Audio statistics to see descriptions\n" + "\t0 to disable."
                    }
                }
            }

            StatsPanel {
                width: grid.cellWidth
                title: "Local RTCP-XR Metrics"
                lines: rtcpLines("Local")
            }

            StatsPanel {
                width: grid.cellWidth
                title: "Remote RTCP-XR Metrics"
                lines: rtcpLines("Remote")
            }
        }
    }
}
