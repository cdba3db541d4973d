/*
 * Passes the parent of a help-aware widget on to QWidget.
 */
#include "libqml/window/widget_help_interface.h"

namespace Utils {

WidgetHelpInterface::WidgetHelpInterface(QWidget* parent)
    : QWidget(parent)
{ }

} // namespace Utils
