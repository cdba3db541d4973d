#pragma once
// A raster window painted in one colour, so a capture of it can be checked pixel by pixel.

#include <QColor>
#include <QRasterWindow>

class SolidWindow : public QRasterWindow
{
public:
    explicit SolidWindow(const QColor& colour, const QRect& geometry, const QString& title = QString());

    // Shows the window and waits until it is exposed and painted; false when it never was.
    bool showAndWait();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_Colour;
};
