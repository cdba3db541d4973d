#pragma once
// The QML item "OutsideItemPressArea": an overlay over a window's content that reports presses
// outside a given item and the window's deactivation, so that popups and edit fields can close.
// Presses still reach the items below.

#include <QPoint>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace QML {

class OutsideItemPressArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
public:
    explicit OutsideItemPressArea(QQuickItem* parent = nullptr);
    ~OutsideItemPressArea() override;

    QQuickItem* item() const { return m_Item.data(); }
    void setItem(QQuickItem* item);

signals:
    void pressOutsideItem(QPoint pos);
    void windowDeactivated();
    void itemChanged(QQuickItem* item);

public slots:
    void onWindowActiveChanged();
    void onWindowChanged(QQuickWindow* win);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QQuickItem> m_Item;
};

} // namespace QML
