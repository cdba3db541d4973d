// Where the team telephony window stands and when it shows: beside the main window, kept on the
// screen, shown or hidden by the user's setting and by ringing lines.

#include "libqml/components/blf_window.h"

#include "Utils/app_logging.h"
#include "Utils/blf_call_alert_handler.h"
#include "Utils/windowmanager.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>

namespace QML {

namespace {

namespace Keys = Zelcor::Setting::Keys;

} // namespace

// Connects the screens present now and each screen added later, so a change of any screen's
// available area bounds the window again.
void BlfWindow::connectScreens()
{
    auto follow = [this](QScreen* screen) {
        CHECKED_CONNECT(screen, &QScreen::availableGeometryChanged, this, &BlfWindow::repositionOnDesktopResized);
    };
    for (QScreen* screen : QGuiApplication::screens())
        follow(screen);
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    // The lambda keeps its own copy of follow, because it runs long after this method has
    // returned. A new screen is followed first, then the window is bounded once, since adding a
    // screen can itself shift the layout.
    CHECKED_CONNECT(application, &QGuiApplication::screenAdded, this, [this, follow](QScreen* screen) {
        follow(screen);
        repositionOnDesktopResized();
    });
    CHECKED_CONNECT(application, &QGuiApplication::screenRemoved, this, &BlfWindow::repositionOnDesktopResized);
}

void BlfWindow::hideWindow()
{
    // The setting must be stored before applyShowWindowSetting(), which reads it back to decide;
    // in the other order the window would stay shown.
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).setValue(Keys::ShowTeamTelephonyWindow, false);
    applyShowWindowSetting();
}

void BlfWindow::applyShowWindowSetting()
{
    m_BlfCallAlertHandler->preferencesChanged();
    showWindowSettingChanged(Utils::teamTelephonySetting(Keys::ShowTeamTelephonyWindow));
}

void BlfWindow::showWindowSettingChanged(bool on)
{
    if (on) {
        show();
        return;
    }
    // A minimised window goes back to the normal state before it is hidden, so the hidden window
    // does not keep the minimised state.
    if (windowState() == Qt::WindowMinimized)
        setWindowState(Qt::WindowNoState);
    hide();
}

void BlfWindow::onAlertWindow(bool alert)
{
    if (!alert) {
        // A window shown only for the ringing line goes again.
        if (!Utils::teamTelephonySetting(Keys::ShowTeamTelephonyWindow))
            hide();
        return;
    }
    // Visibility picks the setting: a window already showing needs leave to come to the front, a
    // hidden one needs leave to appear at all.
    const bool wanted = isVisible() ? Utils::teamTelephonySetting(Keys::TeamTelephonyToFrontOnRing)
                                    : Utils::teamTelephonySetting(Keys::ShowTeamTelephonyWindowOnRing);
    if (wanted)
        showAndActivate();
}

// With a main frame at x 100, 800 wide, a 250 wide window and a 1920 screen, x is 900 and fits. At
// x 1200 and 600 wide, 1800 + 250 passes 1920, so x becomes 950.
QPoint BlfWindow::positionBesideFrame(const QRect& mainFrame, int frameWidth, int screenWidth)
{
    int x = mainFrame.x() + mainFrame.width();
    if (x + frameWidth > screenWidth)
        x = mainFrame.x() - frameWidth;
    return QPoint(x, mainFrame.y());
}

// A 250 wide frame at x 1800 on a 1920 screen ends at 2050 and moves to 1670.
int BlfWindow::boundedX(const QRect& frame, int screenWidth)
{
    if (frame.x() < 0)
        return 0;
    if (frame.x() + frame.width() > screenWidth)
        return screenWidth - frame.width();
    return frame.x();
}

// The bottom is summed because QRect::bottom() is one less than y plus height. With an area of
// height 1040 from 0, a 300 high frame at y 900 moves to 740.
int BlfWindow::boundedY(const QRect& frame, const QRect& available)
{
    const int bottom = available.y() + available.height();
    return frame.y() + frame.height() > bottom ? bottom - frame.height() : frame.y();
}

void BlfWindow::positionBeside(const QRect& mainWindowFrame)
{
    if (isVisible())
        return;
    const QRect screen = Utils::WindowManager::mainWindowAvailableGeometry();
    const QRect frame = frameGeometry();
    const QPoint position = positionBesideFrame(mainWindowFrame, frame.width(), screen.width());
    setFramePosition(position);
}

// Does nothing while the two frames are apart, so a place the user chose is kept. If neither side
// has room, say a main frame at x 100 and 1800 wide on 1920, the left position of -150 is bounded
// to 0: staying on the screen comes before staying clear.
void BlfWindow::stayClearOf(const QRect& mainWindowFrame)
{
    const QRect frame = frameGeometry();
    if (!isVisible() || !frame.intersects(mainWindowFrame))
        return;
    const int screenWidth = Utils::WindowManager::mainWindowAvailableGeometry().width();
    QPoint position = positionBesideFrame(mainWindowFrame, frame.width(), screenWidth);
    position.setX(boundedX(QRect(position, frame.size()), screenWidth));
    setFramePosition(position);
}

void BlfWindow::repositionOnDesktopResized()
{
    const QRect screen = Utils::WindowManager::mainWindowAvailableGeometry();
    const QRect frame = frameGeometry();
    // The local variable screen hides the method of that name, hence this->. Without a screen the
    // y is left as it is.
    const int y = this->screen() ? boundedY(frame, this->screen()->availableGeometry()) : frame.y();
    setFramePosition(QPoint(boundedX(frame, screen.width()), y));
}

void BlfWindow::resizeWindow()
{
    // The size limits are set before the frame is read, so the bound below works with the
    // resulting height.
    setMinMaxSizes();
    const QRect frame = frameGeometry();
    const int y = screen() ? boundedY(frame, screen()->availableGeometry()) : frame.y();
    setFramePosition(QPoint(frame.x(), y));
}

void BlfWindow::onRowsInserted()
{
    // The QML function is looked up by name at run time; a missing root object or function is only
    // logged.
    if (!rootObject() || !QMetaObject::invokeMethod(rootObject(), "itemCountChanged"))
        LOG_ERROR << "QMetaObject::invokeMethod( rootObject(), \"itemCountChanged\" )"
                  << " failed";
}

} // namespace QML
