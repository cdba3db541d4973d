#pragma once
// The QML item "TextSelectionFocusItem": holds the focus for a text selection.

#include <QQuickItem>

class TextSelectionFocusItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit TextSelectionFocusItem(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }
};
