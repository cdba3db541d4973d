#include "libqml/items/tooltip_view.h"

namespace QML {

ToolTipView* ToolTipView::m_Instance = nullptr;

ToolTipView::ToolTipView()
    : Window(true, false, nullptr)
{
    setFlag(Qt::ToolTip, true);
}

ToolTipView::~ToolTipView()
{
    if (m_Instance == this)
        m_Instance = nullptr;
}

ToolTipView* ToolTipView::instance()
{
    if (!m_Instance)
        m_Instance = new ToolTipView;
    return m_Instance;
}

void ToolTipView::deleteInstance()
{
    delete m_Instance;
    m_Instance = nullptr;
}

} // namespace QML
