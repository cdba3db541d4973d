#pragma once
// What a screen reader finds below an item: its accessible descendants, as Qt Quick lists them
// (an item without accessible content stands aside for its own children), less every item that
// does not show (hidden, or fully transparent) and all below it. A hidden page or a collapsed part is not read out.

#include <QList>

class QQuickItem;

namespace QML {

QList<QQuickItem*> shownAccessibleChildren(QQuickItem* parent);

} // namespace QML
