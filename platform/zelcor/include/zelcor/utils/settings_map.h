#pragma once
// Settings by key, both as text: what the settings pages hand to the add-in interface.

#include <QMap>
#include <QMetaType>
#include <QString>

namespace Zelcor {
namespace Utils {

using SettingsMap = QMap<QString, QString>;

} // namespace Utils
} // namespace Zelcor
