import QtQuick 2.3

// A ring filled clockwise from the top, by a conical gradient, up to fraction (0 to 1).
Canvas {
    id: ring

    property real fraction: 0
    property int size: 40
    property color trackColor: newKeloStyle.getColor("VolumeBarEmpty")
    property color fillColor: newKeloStyle.getColor("PrimaryButton")

    implicitWidth: size
    implicitHeight: size

    onFractionChanged: requestPaint()
    onTrackColorChanged: requestPaint()
    onFillColorChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var lineWidth = Math.max(2, Math.round(size / 8));
        var centre = size / 2;
        var radius = (size - lineWidth) / 2;
        ctx.lineWidth = lineWidth;
        ctx.strokeStyle = trackColor;
        ctx.beginPath();
        ctx.arc(centre, centre, radius, 0, 2 * Math.PI, false);
        ctx.stroke();

        var filled = Math.max(0, Math.min(1, fraction));
        if (filled <= 0)
            return;
        var start = -Math.PI / 2;
        var gradient = ctx.createConicalGradient(centre, centre, Math.PI / 2);
        gradient.addColorStop(0, fillColor);
        gradient.addColorStop(1, Qt.rgba(fillColor.r, fillColor.g, fillColor.b, 0.3));
        ctx.strokeStyle = gradient;
        ctx.beginPath();
        ctx.arc(centre, centre, radius, start, filled >= 1 ? start + 2 * Math.PI : start + filled * 2 * Math.PI,
            false);
        ctx.stroke();
    }
}
