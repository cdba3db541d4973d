#pragma once
// A widget window that carries a help context.

#include "libqml/window/help_interface.h"

#include <QWidget>

namespace Utils {

class WidgetHelpInterface : public QWidget, public HelpInterface
{
    Q_OBJECT
public:
    explicit WidgetHelpInterface(QWidget* parent);
};

} // namespace Utils
