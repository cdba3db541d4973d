/*
 * Hands the shared QML engine and the parent window to QQuickView.
 */
#include "libqml/window/qml_help_interface.h"

#include "Utils/shared_qml_engine.h"

namespace Utils {

QmlHelpInterface::QmlHelpInterface(QWindow* parent)
    : QQuickView(SharedQmlEngineHelper::getSharedQmlEngine(), parent)
{ }

} // namespace Utils
