#pragma once
// The QML item "CenteredFlow": lays its children out left to right in rows that wrap at the
// item's width, each row centred.

#include "libqml/items/declarative_base_positioner.h"

class CenteredFlow : public DeclarativeBasePositioner
{
    Q_OBJECT
public:
    explicit CenteredFlow(QQuickItem* parent = nullptr);

protected:
    void positionItems(QSizeF* contentSize) override;
};
