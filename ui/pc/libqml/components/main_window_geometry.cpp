// The window's size limits and geometry, its close rule, its window events and the automatic
// minimising after a call placed from another program while the window was minimised.

#include "libqml/components/main_window.h"

#include "Providers/branded_image_provider.h"
#include "Utils/Menu/call_settings_toolbar_helper.h"
#include "Utils/Search/search_manager.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "Utils/windowmanager.h"
#include "libqml/utils/style.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/active_comms_model.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QResizeEvent>
#include <QScreen>
#include <QStandardPaths>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

// Stands for "no limit" where there is no screen to measure or the window is full screen.
constexpr int largestSize = 16777215;
// The list, the header and the banner at their smallest.
constexpr int baseMinimumHeight = 515;
// Counts even when no banner is enabled, so the minimum height starts from at least 50 + 515 =
// 565.
constexpr int smallestBannerHeight = 50;

QSize imageSize(const QString& path)
{
    // Gives an invalid size, with negative width, when the picture cannot be read; getImageWidth
    // turns that into 0.
    return QImageReader(path).size();
}

// The program is pinned to the taskbar when a pinned shortcut names its path.
bool isPinnedToTaskbar()
{
    // The folder exists only on Windows; elsewhere the check below finds none and the program
    // counts as not pinned.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
        + QStringLiteral("/AppData/Roaming/Microsoft/Internet Explorer/Quick Launch/User Pinned/TaskBar");
    const QStringList arguments = QCoreApplication::arguments();
    if (!QDir(folder).exists() || arguments.isEmpty() || arguments.first().isEmpty())
        return false;
    QByteArray program = arguments.first().toLatin1();
    // The byte search below is case-sensitive, so a path started as "c:\..." is looked for as
    // "C:\...". The guard above ensures there is a first character to change.
    program[0] = QChar::fromLatin1(program.at(0)).toUpper().toLatin1();
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        // The shortcut is searched as raw bytes rather than parsed. One that cannot be opened is
        // passed over and the search goes on.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(program))
            return true;
    }
    return false;
}

} // namespace

// The Ostrel banner wins over the ordinary one when both are enabled. A banner of 80 gives 80 +
// 515 = 595, while one of 30 is raised to 50 and gives 565. The executives' selector, if enabled,
// and the menu bar are added on top.
int MainWindow::getMinimumHeight() const
{
    const Zelcor::Configuration::Config* config = clientConfig();
    int banner = 0;
    if (config && config->value(Ids::OstrelBannerEnabled).toBool())
        banner = config->value(Ids::OstrelBannerHeight).toInt();
    else if (config && config->value(Ids::BannerEnabled).toBool())
        banner = config->value(Ids::BannerHeight).toInt();
    int height = qMax(banner, smallestBannerHeight) + baseMinimumHeight;
    if (configFlag(Ids::ExecutivesEnabled))
        height += ExecutiveSelectorHeight;
    return height + Utils::WindowManager::menuBarHeight();
}

QSize MainWindow::getScreenSize() const
{
    const QScreen* current = screen();
    return current ? current->availableSize() : QSize(largestSize, largestSize);
}

// Leaves a margin of a fifth in each direction: an available area of 1920 x 1040 gives 1536 x 832.
QSize MainWindow::getUsableScreenSize() const
{
    const QScreen* current = screen();
    if (!current)
        return QSize(largestSize, largestSize);
    const QSize available = current->availableSize();
    return QSize(qRound(available.width() * 0.8), qRound(available.height() * 0.8));
}

// The screen's address serves as a number the scene can compare to notice a change of screen. It
// is 0 without a screen and says nothing about the screen itself.
qlonglong MainWindow::getCurrentScreen() const
{
    return qlonglong(reinterpret_cast<quintptr>(screen()));
}

void MainWindow::ensureWindowFitsScreen(QSize newSize)
{
    Utils::WindowManager::keepWindowOnScreen(this, newSize.width(), newSize.height());
}

// Accepts a path with or without the image provider's prefix, since the prefix is cut off before
// the file is looked up. The result is 0 for a picture that cannot be read, never negative.
int MainWindow::getImageWidth(const QString& imagePath)
{
    Providers::BrandedImageProvider* branded = Providers::BrandedImageProvider::instance();
    const Style* style = Style::instance();
    ASSERT_RETURN_VALUE(branded && style, 0);
    QString path = imagePath;
    if (path.startsWith(branded->pathPrefix()))
        path.remove(0, branded->pathPrefix().size());
    // A recolourable picture is measured at its source; any other at the path given.
    const QString original = style->isBrandedImage(path) ? style->getOriginalImagePath(path) : QString();
    if (!original.isEmpty())
        return qMax(0, imageSize(QStringLiteral(":/png_input_images/") + original).width());
    return qMax(0, imageSize(path).width());
}

QSize MainWindow::minimumWindowSize()
{
    return minimumSize();
}

// Without tabs the width is capped at MaxWidthExcludingTabs, even in full screen; the first tab
// lifts the cap to the screen's width. The top frame margin is taken off the height so that the
// title bar still fits: 1040 available with a margin of 30 allows 1010.
QSize MainWindow::maximumWindowSize()
{
    const QScreen* current = screen();
    const bool unbounded = isFullscreen() || !current;
    const QAbstractItemModel* tabs = tabbedCommunicationsModel();
    const int width = !tabs || tabs->rowCount() == 0 ? MaxWidthExcludingTabs
        : unbounded                                  ? largestSize
                                                     : current->availableSize().width();
    const int height = unbounded ? largestSize : current->availableSize().height() - frameMargins().top();
    return QSize(width, height);
}

void MainWindow::setLeftAreaWidth(int width)
{
    // An unchanged width emits nothing, so a scene that writes back the value it was just told
    // does not set off another round.
    if (m_LeftAreaWidth == width)
        return;
    m_LeftAreaWidth = width;
    emit leftAreaWidthChanged(width);
}

void MainWindow::setCommunicationAreaWidth(int width)
{
    if (m_CommunicationAreaWidth == width)
        return;
    m_CommunicationAreaWidth = width;
    emit communicationAreaWidthChanged(width);
}

// The stored width is that of the left area alone, with the communication area's kept under its
// own key; whoever restores the window must combine them. The current geometry is used only while
// no normal one has been remembered.
void MainWindow::saveGeometry()
{
    if (m_LeftAreaWidth <= 0)
        return; // never activated: nothing the user arranged
    // The normal geometry is kept, not a maximised or minimised one.
    const QRect normal = m_NormalGeometry.isValid() ? m_NormalGeometry : geometry();
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    settings.setValue(Keys::MainWindowX, normal.x());
    settings.setValue(Keys::MainWindowY, normal.y());
    settings.setValue(Keys::MainWindowWidth, m_LeftAreaWidth);
    settings.setValue(Keys::MainWindowCommunicationAreaWidth, m_CommunicationAreaWidth);
    settings.setValue(Keys::MainWindowHeight, normal.height());
}

bool MainWindow::canClose()
{
    // Only signing out or quitting ends the window; closing keeps the session at hand.
    if (isPinnedToTaskbar())
        showMinimized();
    else
        hide();
    return false;
}

void MainWindow::rememberNormalGeometry()
{
    // The platform may report the normal geometry late after leaving maximised: keep it here.
    if (windowState() == Qt::WindowNoState && !isFullscreen())
        m_NormalGeometry = geometry();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    rememberNormalGeometry();
    if (rootObject())
        invokeSceneFunction("windowResized");
    Window::resizeEvent(event);
}

// Adds side work and then passes the event on to the base in each case, so no event is consumed
// here.
bool MainWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        // These group names were translated when they were set and do not follow a language change
        // by themselves, so they are set again. Any of the groups may be missing.
        if (m_MyContactsGroup)
            m_MyContactsGroup->setName(tr("My Contacts"));
        for (Zelcor::Contacts::IGroup* group : { m_FullDirGroup.data(), m_FullDirGroupWithoutFilter.data() })
            if (group)
                group->setName(tr("Directory"));
        if (m_SearchManager)
            m_SearchManager->refreshActiveSearches();
        if (m_CallSettingsToolbarHelper)
            m_CallSettingsToolbarHelper->retranslate();
        break;
    case QEvent::Move:
        rememberNormalGeometry();
        break;
    case QEvent::Wheel:
        hideContactMouseOver();
        break;
    case QEvent::ActivationChange:
        if (!isActive())
            hideContactMouseOver();
        break;
    case QEvent::WindowStateChange:
        if (windowState() == Qt::WindowMaximized) {
            LOG_DEBUG << "Window state changed \"Maximized\", no need to minimizing.";
            disableAutoMinimize();
        }
        break;
    default:
        break;
    }
    return Window::event(event);
}

bool MainWindow::setAlwaysOnTop(bool onTop)
{
    // A change the base refuses is not stored, so the setting keeps its earlier value.
    if (!Window::setAlwaysOnTop(onTop))
        return false;
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application).setValue(Keys::StayOnTop, onTop);
    return true;
}

// Arms the automatic minimising if the window is minimised at this moment. The flag is only ever
// set here: a second call made while the window is open replaces the remembered jid but leaves an
// earlier flag standing.
void MainWindow::handleAboutToMakeLyncCall(const QString& jid)
{
    if (windowState() == Qt::WindowMinimized)
        m_NeedsToMinimize = true;
    m_AutoMinimizeJid = jid;
    LOG_DEBUG << "Needs to minimize: " << m_NeedsToMinimize;
}

void MainWindow::activeCallsCountChanged()
{
    FUNCTION_TRACE();
    const auto* activeComms = qobject_cast<const Zelcor::Models::ActiveCommsModel*>(sender());
    // Minimises only when armed and when the model that sent the signal has run empty. With two
    // calls, the end of the first leaves one row and nothing happens yet.
    if (!m_NeedsToMinimize || !activeComms || activeComms->rowCount() > 0)
        return;
    LOG_INFO << "Minimize after actions.";
    // Disarmed first, so one armed call minimises the window once; later calls leave it alone
    // until it is armed again.
    disableAutoMinimize();
    showMinimized();
}

void MainWindow::disableAutoMinimize()
{
    LOG_DEBUG << "Disabling auto minimize";
    m_NeedsToMinimize = false;
    m_AutoMinimizeJid.clear();
}

// Turning to a chat with someone other than the called contact means the user is working in the
// window, so it must stay open. Activity with the same jid keeps the minimising armed.
void MainWindow::handleChatChangedActivityToDisableMinimize(const QString& jid)
{
    if (jid != m_AutoMinimizeJid)
        disableAutoMinimize();
}

// Clears the flag but keeps the jid, unlike disableAutoMinimize, so later comparisons with the jid
// still work.
void MainWindow::onHandleCallAddedToDisableMinimize(const QString& jid)
{
    if (jid == m_AutoMinimizeJid)
        m_NeedsToMinimize = false;
}

void MainWindow::windowAlwaysOnTopChanged(bool onTop)
{
    if (onTop)
        disableAutoMinimize();
}

// Reports both entering and leaving full screen; only entering disarms.
void MainWindow::windowFullScreenChanged()
{
    if (isFullscreen())
        disableAutoMinimize();
}

void MainWindow::handleBackgroundActivation()
{
    LOG_OTHER << "";
    requestActivate();
}

void MainWindow::cbSessionClosed()
{
    FUNCTION_TRACE();
    // Deferred to the event loop, because the sender of the signal may still be running.
    deleteLater();
}

} // namespace QML
