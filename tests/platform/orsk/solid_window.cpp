/*
 * Shows a window filled with one colour, waits until it is exposed, then requests a repaint and
 * runs events briefly so the colour is there to capture.
 */
#include "solid_window.h"

#include <QPainter>
#include <QTest>

SolidWindow::SolidWindow(const QColor& colour, const QRect& geometry, const QString& title)
    : m_Colour(colour)
{
    setGeometry(geometry);
    setTitle(title);
}

bool SolidWindow::showAndWait()
{
    show();
    if (!QTest::qWaitForWindowExposed(this))
        return false;
    update();
    QTest::qWait(20); // the platform paints in its own time
    return true;
}

void SolidWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), size()), m_Colour);
}
