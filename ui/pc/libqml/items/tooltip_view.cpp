/*
 * Builds the shared tooltip window on demand and tracks it with a QPointer. Callers fetch it with
 * instance(), load the document with loadContent(), and then use setText(), whose signal tells
 * bindings on the text to update.
 */
#include "libqml/items/tooltip_view.h"

#include "Utils/app_logging.h"

namespace QML {
namespace {

const char* const contentUrl = "qrc:/windows/ToolTip/ToolTipContent.qml";

} // namespace

QPointer<ToolTipView> ToolTipView::m_Instance;

ToolTipView::ToolTipView()
    : Window(false, true, nullptr)
{
    LOG_INFO << "ToolTipView " << static_cast<const void*>(this);
    // instance() assigns the pointer only after this constructor returns, so it is still null here
    // on the normal path.
    if (m_Instance)
        LOG_ERROR << "!m_Instance"
                  << " failed";
    setResizeMode(QQuickView::SizeViewToRootObject);
    setFlags(flags() | Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
}

ToolTipView::~ToolTipView()
{
    LOG_INFO << "~ToolTipView " << static_cast<const void*>(this);
}

ToolTipView* ToolTipView::instance()
{
    if (!m_Instance)
        m_Instance = new ToolTipView;
    return m_Instance;
}

void ToolTipView::deleteInstance()
{
    // The QPointer turns null by itself, so a later instance() builds a new view.
    delete m_Instance.data();
}

bool ToolTipView::loadContent()
{
    // Every tooltip item shares this view: the document is built once, later tooltips only
    // change the text.
    if (rootObject())
        return true;
    return loadQML(QString::fromLatin1(contentUrl), true);
}

void ToolTipView::setText(const QString& text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    emit textChanged();
}

bool ToolTipView::canClose()
{
    return false;
}

} // namespace QML
