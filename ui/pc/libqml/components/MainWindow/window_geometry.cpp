/*
 * Works out the window's size limits from the configuration and the current screen, and carries
 * its geometry between the settings and the window. On the way in, restoredGeometry() reads the
 * stored values and sets both area widths, and restore() fits the rectangle to the limits and
 * applies it. On the way out, rememberNormalGeometry() keeps the last rectangle of the plain
 * window and save() writes it with the area widths. The stored width is that of the left area, not
 * of the whole window.
 */
#include "libqml/components/MainWindow/window_geometry.h"

#include "Providers/branded_image_provider.h"
#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"
#include "libqml/utils/style.h"
#include "libqml/window/qml_window.h"
#include "zelcor/configuration/config.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QScreen>
#include <QStandardPaths>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

// Used as "no limit" where there is no screen to measure or the window is full screen.
constexpr int largestSize = 16777215;
// The list, the header and the banner at their smallest.
constexpr int baseMinimumHeight = 515;
constexpr int smallestBannerHeight = 50;
// First-start sizes: a narrow list window that widens for the communication tabs.
constexpr int defaultWidth = 288;
constexpr int defaultCommunicationAreaWidth = 603;

QSize imageSize(const QString& path)
{
    // Asks the reader for the size without decoding the image. An unreadable file gives an invalid
    // size of -1 by -1, which is why imageWidth() raises its results to 0.
    return QImageReader(path).size();
}

} // namespace

WindowGeometry::WindowGeometry(Window* window, const Zelcor::Configuration::Config* clientConfig)
    : QObject(window)
    , m_Window(window)
    , m_Config(clientConfig)
{ }

int WindowGeometry::minimumHeight() const
{
    int banner = 0;
    // The Ostrel banner takes precedence: with both banners enabled, only its height counts.
    if (m_Config && m_Config->value(Ids::OstrelBannerEnabled).toBool())
        banner = m_Config->value(Ids::OstrelBannerHeight).toInt();
    else if (m_Config && m_Config->value(Ids::BannerEnabled).toBool())
        banner = m_Config->value(Ids::BannerHeight).toInt();
    // A banner of 30 counts as 50 and gives 565; one of 90 gives 605. The executive selector and
    // the menu bar come on top.
    int height = qMax(banner, smallestBannerHeight) + baseMinimumHeight;
    if (m_Config && m_Config->value(Ids::ExecutivesEnabled).toBool())
        height += ExecutiveSelectorHeight;
    return height + Utils::WindowManager::menuBarHeight();
}

QSize WindowGeometry::screenSize() const
{
    const QScreen* current = m_Window->screen();
    return current ? current->availableSize() : QSize(largestSize, largestSize);
}

QSize WindowGeometry::usableScreenSize() const
{
    const QScreen* current = m_Window->screen();
    if (!current)
        return QSize(largestSize, largestSize);
    const QSize available = current->availableSize();
    // Four fifths of the available area: 1920 by 1040 becomes 1536 by 832.
    return QSize(qRound(available.width() * 0.8), qRound(available.height() * 0.8));
}

qlonglong WindowGeometry::currentScreen() const
{
    // The screen's address as a number, good only for telling screens apart while the program
    // runs; 0 without a screen.
    return qlonglong(reinterpret_cast<quintptr>(m_Window->screen()));
}

void WindowGeometry::ensureWindowFitsScreen(QSize newSize)
{
    Utils::WindowManager::keepWindowOnScreen(m_Window, newSize.width(), newSize.height());
}

int WindowGeometry::imageWidth(const QString& imagePath)
{
    Providers::BrandedImageProvider* branded = Providers::BrandedImageProvider::instance();
    const Style* style = Style::instance();
    ASSERT_RETURN_VALUE(branded && style, 0);
    QString path = imagePath;
    // The path may come with or without the image provider's prefix; the lookups below need it
    // without.
    if (path.startsWith(branded->pathPrefix()))
        path.remove(0, branded->pathPrefix().size());
    // A branded image is measured by its original. If the style names no original, the path itself
    // is measured.
    const QString original = style->isBrandedImage(path) ? style->getOriginalImagePath(path) : QString();
    if (!original.isEmpty())
        return qMax(0, imageSize(QStringLiteral(":/png_input_images/") + original).width());
    return qMax(0, imageSize(path).width());
}

QSize WindowGeometry::maximumSize(const QAbstractItemModel* tabs) const
{
    const QScreen* current = m_Window->screen();
    const bool unbounded = m_Window->isFullscreen() || !current;
    // Without tabs the width is capped even in full screen; with tabs it may fill the screen.
    const int width = !tabs || tabs->rowCount() == 0 ? MaxWidthExcludingTabs
        : unbounded                                  ? largestSize
                                                     : current->availableSize().width();
    // The window's size does not include its frame, so the title bar's height is taken off: 1040
    // available less a top margin of 31 leaves 1009.
    const int height = unbounded ? largestSize : current->availableSize().height() - m_Window->frameMargins().top();
    return QSize(width, height);
}

void WindowGeometry::setLeftAreaWidth(int width)
{
    if (m_LeftAreaWidth == width)
        return;
    m_LeftAreaWidth = width;
    emit leftAreaWidthChanged(width);
}

void WindowGeometry::setCommunicationAreaWidth(int width)
{
    if (m_CommunicationAreaWidth == width)
        return;
    m_CommunicationAreaWidth = width;
    emit communicationAreaWidthChanged(width);
}

void WindowGeometry::rememberNormalGeometry()
{
    // While the window is maximised, minimised or full screen, the last normal rectangle stays as
    // it was, ready for save().
    if (m_Window->windowState() == Qt::WindowNoState && !m_Window->isFullscreen())
        m_NormalGeometry = m_Window->geometry();
}

QRect WindowGeometry::restoredGeometry()
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    // Must come before the rectangle is built, which takes its width from m_LeftAreaWidth. The
    // setters also signal widths that differ from the current ones.
    setLeftAreaWidth(settings.value(Keys::MainWindowWidth, defaultWidth).toInt());
    setCommunicationAreaWidth(
        settings.value(Keys::MainWindowCommunicationAreaWidth, defaultCommunicationAreaWidth).toInt());
    // First start: as low as the window may be, on a small screen no higher than its usable part.
    const int defaultHeight = qMin(minimumHeight(), usableScreenSize().height());
    // A stored height is returned as it is, even if the screen has shrunk since; restore() applies
    // the limits.
    return QRect(settings.value(Keys::MainWindowX, 0).toInt(), settings.value(Keys::MainWindowY, 0).toInt(),
        m_LeftAreaWidth, settings.value(Keys::MainWindowHeight, defaultHeight).toInt());
}

void WindowGeometry::restore(const QRect& saved, const QSize& maximum, const QSize& minimum)
{
    // The minimum is applied last and wins a conflict. With a minimum height of 565, a saved 2000
    // under a maximum of 1009 becomes 1009, but under a maximum of 500 it becomes 565.
    const QSize size = saved.size().boundedTo(maximum).expandedTo(minimum);
    LOG_INFO << "x: " << saved.x() << ", y: " << saved.y() << ", w: " << size.width() << ", h: " << size.height();
    // The window manager places a window it cannot put back by its current frame: it has the
    // restored size already.
    m_Window->resize(size);
    Utils::WindowManager::restoreWindowGeometry(m_Window, QRect(saved.topLeft(), size));
}

void WindowGeometry::save() const
{
    if (m_LeftAreaWidth <= 0)
        return; // never activated: nothing the user arranged
    // The normal geometry is kept, not a maximised or minimised one.
    const QRect normal = m_NormalGeometry.isValid() ? m_NormalGeometry : m_Window->geometry();
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    settings.setValue(Keys::MainWindowX, normal.x());
    settings.setValue(Keys::MainWindowY, normal.y());
    // Not normal.width(): restoredGeometry() reads this key back as the left area's width.
    settings.setValue(Keys::MainWindowWidth, m_LeftAreaWidth);
    settings.setValue(Keys::MainWindowCommunicationAreaWidth, m_CommunicationAreaWidth);
    settings.setValue(Keys::MainWindowHeight, normal.height());
}

bool WindowGeometry::isPinnedToTaskbar()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
        + QStringLiteral("/AppData/Roaming/Microsoft/Internet Explorer/Quick Launch/User Pinned/TaskBar");
    const QStringList arguments = QCoreApplication::arguments();
    // Where the folder does not exist, as on other platforms, the answer is false.
    if (!QDir(folder).exists() || arguments.isEmpty() || arguments.first().isEmpty())
        return false;
    QByteArray program = arguments.first().toLatin1();
    // The search below compares bytes and so minds the case. Only the first character is adjusted,
    // so a path starting with "c:" is looked for as "C:".
    program[0] = QChar::fromLatin1(program.at(0)).toUpper().toLatin1();
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        // A file that cannot be opened is passed over and the search goes on.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(program))
            return true;
    }
    return false;
}

} // namespace QML
