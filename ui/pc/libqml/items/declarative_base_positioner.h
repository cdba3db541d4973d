#pragma once
// Base of the native positioners: keeps one entry per child item, watches the children's size,
// opacity and visibility and lays them out again on every change. A subclass places the shown
// entries in positionItems and reports the content size, which becomes the implicit size.

#include <QQuickItem>
#include <QSizeF>
#include <QVector>

class DeclarativeBasePositioner : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
public:
    explicit DeclarativeBasePositioner(QQuickItem* parent = nullptr);
    ~DeclarativeBasePositioner() override;

    int spacing() const { return m_Spacing; }
    void setSpacing(int spacing);

signals:
    void spacingChanged();

public slots:
    void prePositioning();
    void graphicsWidgetGeometryChanged();

protected:
    struct PositionedItem
    {
        QQuickItem* item = nullptr;
        // Shown now but not in the previous pass.
        bool isNew = true;
        // Takes room: opacity above 0, width and height not 0.
        bool isVisible = true;
    };

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;
    virtual void positionItems(QSizeF* contentSize) = 0;

    QVector<PositionedItem> m_PositionedItems;

private:
    void watchItem(QQuickItem* item);
    void unwatchItem(QQuickItem* item);

    int m_Spacing = 0;
};
