#include "libqml/items/qml_tooltip.h"

#include "Utils/app_logging.h"
#include "libqml/items/tooltip_view.h"
#include "zelcor/setting/keys.h"
#include "zelcor/utils/settings_value_bool.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace QML {
namespace {

const int defaultShowDelay = 500;
// Gaps between the cursor and the tooltip; the vertical one clears the cursor's picture.
const int horizontalGap = 2;
const int verticalGap = 21;
const int parkedCoordinate = -10000;

// User setting "show tooltips".

} // namespace

QmlToolTip::QmlToolTip(QQuickItem* parent)
    : QQuickItem(parent)
    , m_ShowTimer(new QTimer(this))
    , m_HideTimer(new QTimer(this))
{
    m_ShowTimer->setObjectName(QStringLiteral("showTimer"));
    m_ShowTimer->setSingleShot(true);
    m_HideTimer->setObjectName(QStringLiteral("hideTimer"));
    m_HideTimer->setSingleShot(true);
    CHECKED_CONNECT(m_ShowTimer, &QTimer::timeout, this, &QmlToolTip::showTimerTimeout);
    CHECKED_CONNECT(m_HideTimer, &QTimer::timeout, this, &QmlToolTip::hideTimerTimeout);
    // The shared view is made with the first tooltip shown: a window that shows none (the
    // sign-in window at start-up) does not wait for it.
    // Read from the user settings group itself: before sign-in it holds the last user's choice.
    m_TooltipsEnabled = new Zelcor::Utils::SettingsValueBool(Zelcor::Setting::Keys::ShowTooltips, true, this);
}

QmlToolTip::~QmlToolTip()
{
    // A tooltip of this item still pending or on screen would otherwise never be hidden.
    if (m_View && (m_ShowTimer->isActive() || m_HideTimer->isActive())) {
        m_View->hide();
        m_View->setPosition(parkedCoordinate, parkedCoordinate);
    }
}

QPoint QmlToolTip::toolTipPosition(const QPoint& cursor, const QRect& availableArea, const QSize& viewSize)
{
    const int relativeX = cursor.x() > availableArea.left() ? cursor.x() - availableArea.left() : cursor.x();
    const int relativeY = cursor.y() > availableArea.top() ? cursor.y() - availableArea.top() : cursor.y();
    const int x = relativeX + horizontalGap + viewSize.width() > availableArea.width()
        ? cursor.x() - viewSize.width() - horizontalGap
        : cursor.x() + horizontalGap;
    const int y = relativeY + verticalGap + viewSize.height() > availableArea.height()
        ? cursor.y() - viewSize.height() - verticalGap
        : cursor.y() + verticalGap;
    return QPoint(x, y);
}

int QmlToolTip::displayTime(const QString& text, int msecDisplayTime)
{
    if (msecDisplayTime > 0)
        return msecDisplayTime;
    return (std::max(text.length() - 100, 0) + 250) * 40;
}

void QmlToolTip::showToolTip(const QString& text, int showAfterMsec, int msecDisplayTime)
{
    if (m_TooltipsEnabled && !m_TooltipsEnabled->value())
        return;
    if (!m_View) {
        m_View = ToolTipView::instance();
        m_View->loadContent();
    }
    m_View->setText(text);
    m_MsecDisplayTime = msecDisplayTime;
    if (text.isEmpty()) {
        m_View->hide();
        return;
    }
    // A tooltip already on screen is replaced at once.
    m_ShowTimer->start(m_View->isVisible() ? 0 : showAfterMsec);
}

void QmlToolTip::showToolTip(const QString& text, int showAfterMsec)
{
    showToolTip(text, showAfterMsec, 0);
}

void QmlToolTip::showToolTip(const QString& text)
{
    showToolTip(text, defaultShowDelay, 0);
}

void QmlToolTip::showTimerTimeout()
{
    ASSERT_RETURN(m_View);
    const QPoint cursor = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The content has its new size at once; the window takes it when the platform confirms.
    const QQuickItem* content = m_View->rootObject();
    const QSize size = content ? QSize(qCeil(content->width()), qCeil(content->height())) : m_View->size();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    m_View->setPosition(toolTipPosition(cursor, area, size));
    m_View->show();
    m_View->raise();
    m_HideTimer->start(displayTime(m_View->text(), m_MsecDisplayTime));
}

void QmlToolTip::hideTimerTimeout()
{
    hideToolTip();
}

void QmlToolTip::hideToolTip()
{
    m_ShowTimer->stop();
    m_HideTimer->stop();
    // The view is shared: another item's tooltip on it goes too.
    if (!m_View)
        m_View = ToolTipView::instance();
    m_View->hide();
    m_View->setPosition(parkedCoordinate, parkedCoordinate);
}

} // namespace QML
