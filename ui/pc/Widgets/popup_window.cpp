/*
 * Wraps a generated form whose layout holds one content widget at a time, with an optional spacer
 * beneath it.
 */
#include "Widgets/popup_window.h"

#include "ui_popup_window.h"

#include <QLayoutItem>

PopupWindow::PopupWindow(bool stayOnTop, bool registerWindow, QWidget* parent)
    : Widgets::Window(parent, stayOnTop, registerWindow)
    , m_Form(new Ui::PopupWindow)
{
    setObjectName(QStringLiteral("popupWindow"));
    m_Form->setupUi(this);
    setResizable(true);
}

PopupWindow::~PopupWindow()
{
    delete m_Form;
}

void PopupWindow::setPopupTitle(const QString& title)
{
    setTitle(title);
}

// A replaced widget only leaves the layout: it is neither hidden nor deleted here, so a caller
// that swaps contents still has the old widget to deal with.
void PopupWindow::setContent(QWidget* content, int bottomSpacing)
{
    // The layout items go; the widgets they held stay with their owners.
    while (QLayoutItem* item = m_Form->popupContentsLayout->takeAt(0))
        delete item;
    // Adding the widget to the layout makes it a child of the widget the layout manages, so the
    // content is destroyed with this window.
    m_Form->popupContentsLayout->addWidget(content);
    if (bottomSpacing >= 1)
        m_Form->popupContentsLayout->addItem(new QSpacerItem(1, bottomSpacing, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

void PopupWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}
