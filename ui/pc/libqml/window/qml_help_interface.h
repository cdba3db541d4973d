#pragma once
// A Qt Quick view on the shared QML engine that carries a help context.

#include "libqml/window/help_interface.h"

#include <QQuickView>

namespace Utils {

class QmlHelpInterface : public QQuickView, public HelpInterface
{
    Q_OBJECT
public:
    explicit QmlHelpInterface(QWindow* parent);
};

} // namespace Utils
