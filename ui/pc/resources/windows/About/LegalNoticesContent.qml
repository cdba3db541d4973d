import QtQuick 2.3

// The components of other makers that the product uses, with their notices.
SelectableText {
    id: notices
    objectName: "legalNoticesText"
    width: parent ? parent.width : 340

    readonly property string qtVersionInfo: rootWindow.qtversionInfo
    readonly property string mediaEngineBuildInfo: rootWindow.druBuildInfo

    text: "<b>Qt</b> " + qtVersionInfo
          + "<br>Copyright (C) The Qt Company Ltd. and other contributors."
          + "<br>Used under the GNU Lesser General Public License version 3: "
          + "<a href=\"https://www.gnu.org/licenses/lgpl-3.0.html\">https://www.gnu.org/licenses/lgpl-3.0.html</a>"
          + "<br><br><b>QXmpp</b>"
          + "<br>Copyright (C) The QXmpp developers."
          + "<br>Used under the GNU Lesser General Public License version 2.1 or later: "
          + "<a href=\"https://www.gnu.org/licenses/lgpl-2.1.html\">https://www.gnu.org/licenses/lgpl-2.1.html</a>"
          + "<br><br><b>Hunspell</b>"
          + "<br>Copyright (C) László Németh and other contributors."
          + "<br>Used under the GNU Lesser General Public License version 2.1 or later, or the Mozilla Public License 1.1: "
          + "<a href=\"https://www.mozilla.org/MPL/1.1/\">https://www.mozilla.org/MPL/1.1/</a>"
          + "<br><br><b>Media engine</b> " + mediaEngineBuildInfo
          + "<br><br>" + qsTr("Emoji icons provided free by %1.")
              .arg("<a href=\"https://www.emojione.com/\">EmojiOne</a>") + rootWindow.languageChangeProperty
    onLinkActivated: Qt.openUrlExternally(link)
}
