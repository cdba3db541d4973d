#pragma once
// A window of its own for the settings pages, for the program variants without a main window.

#include "libqml/window/qml_window.h"

namespace Utils {
namespace Settings {
class SettingsModel;
}
} // namespace Utils

namespace QML {

class SettingsWindow : public Window
{
    Q_OBJECT
public:
    SettingsWindow(Utils::Settings::SettingsModel* model, QWindow* parent = nullptr);

    // "<application name> - Options", translated.
    static QString title();

protected:
    bool event(QEvent* event) override;
    QSize minimumWindowSize() override;
};

} // namespace QML
