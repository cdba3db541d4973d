#include "Widgets/popup_window.h"

#include <QLayoutItem>

PopupWindow::PopupWindow(bool stayOnTop, bool registerWindow, QWidget* parent)
    : Widgets::Window(parent, stayOnTop, registerWindow)
{
    setObjectName(QStringLiteral("popupWindow"));
    setupUi(this);
    setResizable(true);
}

PopupWindow::~PopupWindow() = default;

void PopupWindow::setPopupTitle(const QString& title)
{
    setTitle(title);
}

void PopupWindow::setContent(QWidget* content, int bottomSpacing)
{
    // The layout items go; the widgets they held stay with their owners.
    while (QLayoutItem* item = popupContentsLayout->takeAt(0))
        delete item;
    popupContentsLayout->addWidget(content);
    if (bottomSpacing >= 1)
        popupContentsLayout->addItem(new QSpacerItem(1, bottomSpacing, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

void PopupWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}
