#pragma once
// The main window's size limits and geometry: its smallest height, the screen it is on, the two
// area widths the scene arranges, and the normal geometry saved on the way out and put back at
// the next start.

#include <QObject>
#include <QRect>
#include <QSize>

class QAbstractItemModel;

namespace Zelcor {
namespace Configuration {
class Config;
}
} // namespace Zelcor

namespace QML {

class Window;

class WindowGeometry : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxWidthExcludingTabs = 486;
    static constexpr int ExecutiveSelectorHeight = 20;

    // `clientConfig` gives the banner heights and whether the executive selector shows.
    WindowGeometry(Window* window, const Zelcor::Configuration::Config* clientConfig);

    int minimumHeight() const;
    // The available size of the window's screen, and the part of it a first start may use.
    QSize screenSize() const;
    QSize usableScreenSize() const;
    qlonglong currentScreen() const;
    void ensureWindowFitsScreen(QSize newSize);
    // The width of a picture; a recolourable one is measured at its source.
    static int imageWidth(const QString& imagePath);
    // As wide as the list alone while no communication tab is open (`tabs` empty).
    QSize maximumSize(const QAbstractItemModel* tabs) const;

    int leftAreaWidth() const { return m_LeftAreaWidth; }
    void setLeftAreaWidth(int width);
    int communicationAreaWidth() const { return m_CommunicationAreaWidth; }
    void setCommunicationAreaWidth(int width);

    // The platform may report the normal geometry late after leaving maximised: kept here on
    // every move and resize in the normal state.
    void rememberNormalGeometry();
    // Reads the saved widths into the areas and gives the saved geometry (first start: the
    // defaults).
    QRect restoredGeometry();
    // Puts the window back at the saved place with the saved size kept within its limits.
    void restore(const QRect& saved, const QSize& maximum, const QSize& minimum);
    // Writes the normal geometry and the two widths; nothing for a window never activated.
    void save() const;

    // The program is pinned to the taskbar when a pinned shortcut names its path.
    static bool isPinnedToTaskbar();

signals:
    void leftAreaWidthChanged(int width);
    void communicationAreaWidthChanged(int width);

private:
    Window* m_Window = nullptr;
    const Zelcor::Configuration::Config* m_Config = nullptr;
    QRect m_NormalGeometry;
    int m_LeftAreaWidth = 0;
    int m_CommunicationAreaWidth = 0;
};

} // namespace QML
