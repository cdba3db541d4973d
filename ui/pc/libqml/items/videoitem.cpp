#include "libqml/items/videoitem.h"

#include "Utils/app_logging.h"
#include "zelcor/media_engine/video_renderer.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

namespace QML {

VideoItem::VideoItem(QQuickItem* parent)
    : QQuickItem(parent)
    , m_Renderer(Zelcor::MediaEngine::IVideoRenderer::CreateVideoRenderer(this))
{
    setFlag(QQuickItem::ItemHasContents);
    CHECKED_CONNECT(m_Renderer, &Zelcor::MediaEngine::IVideoRenderer::videoAspectRatioChanged, this,
        &VideoItem::videoAspectRatioChanged);
    // Frames may be signalled from a media thread; the repaint is scheduled on the GUI thread.
    CHECKED_CONNECT(m_Renderer, &Zelcor::MediaEngine::IVideoRenderer::updatePainting, this,
        static_cast<void (QQuickItem::*)()>(&QQuickItem::update), Qt::QueuedConnection);
}

VideoItem::~VideoItem()
{
    delete m_Renderer;
    m_Renderer = nullptr;
}

float VideoItem::videoAspectRatio() const
{
    return m_Renderer ? m_Renderer->getVideoAspectRatio() : 0.0f;
}

QObject* VideoItem::renderer() const
{
    return m_Renderer;
}

QSGNode* VideoItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const QImage frame = m_Renderer ? m_Renderer->getCurrentFrame() : QImage();
    auto* node = static_cast<QSGSimpleTextureNode*>(oldNode);
    // A texture node without a texture cannot be drawn: nothing until the first frame.
    if (!node && (frame.isNull() || !window()))
        return nullptr;
    if (!node)
        node = new QSGSimpleTextureNode();
    node->setRect(0, 0, width(), height());
    if (!frame.isNull() && window()) {
        // The node owns its texture, so the next one releases this one.
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(frame));
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace QML
