/*
 * Copies three counts from a timeline, adds them up for a badge, and separately paints the badge's
 * triangle as an image. A timeline signal leads to a slot that finds its timeline through
 * sender(), stores the fresh count and then emits that count's signal followed by
 * badgeCountChanged. The slots depend on being run by a timeline's signal: called directly from
 * ordinary code they find no sender and change nothing. The painting uses none of the counts.
 */
#include "Utils/badge_handler.h"

#include "Utils/app_logging.h"
#include "Utils/style_access.h"
#include "zelcor/models/timeline.h"

#include <QPainter>
#include <QPainterPath>

namespace Utils {

BadgeHandler::BadgeHandler(
    Zelcor::Models::Timeline* timelineModel, QQmlImageProviderBase::ImageType type, QObject* parent)
    : QObject(parent)
    , QQuickImageProvider(type)
{
    if (timelineModel) {
        CHECKED_CONNECT(timelineModel, &Zelcor::Models::Timeline::newChatsCountChanged, this,
            &BadgeHandler::onMissedChatCountChanged);
        CHECKED_CONNECT(timelineModel, &Zelcor::Models::Timeline::newCallsCountChanged, this,
            &BadgeHandler::onMissedCallCountChanged);
        CHECKED_CONNECT(timelineModel, &Zelcor::Models::Timeline::newVoiceMailsCountChanged, this,
            &BadgeHandler::onNewVoiceMailCountChanged);
        // The connections above report later changes only, so the chat and call counts the
        // timeline already holds are read here.
        m_MissedChatCount = timelineModel->newChatsCount();
        m_MissedCallCount = timelineModel->newCallsCount();
    }
    emit badgeCountChanged();
}

BadgeHandler::~BadgeHandler()
{
    m_MissedChatCount = 0;
    m_MissedCallCount = 0;
    m_VoiceMailCount = 0;
    emit badgeCountChanged();
}

void BadgeHandler::onMissedChatCountChanged()
{
    const auto* timeline = qobject_cast<Zelcor::Models::Timeline*>(sender());
    if (!timeline)
        return;
    // Stored before the signals go out, because a directly connected receiver reads the properties
    // at once and badgeCount() adds up the members on each call.
    m_MissedChatCount = timeline->newChatsCount();
    emit missedChatCountChanged();
    emit badgeCountChanged();
}

void BadgeHandler::onMissedCallCountChanged()
{
    const auto* timeline = qobject_cast<Zelcor::Models::Timeline*>(sender());
    if (!timeline)
        return;
    m_MissedCallCount = timeline->newCallsCount();
    emit missedCallCountChanged();
    emit badgeCountChanged();
}

void BadgeHandler::onNewVoiceMailCountChanged()
{
    const auto* timeline = qobject_cast<Zelcor::Models::Timeline*>(sender());
    // An unchanged count ends here, so neither signal is sent for it.
    if (!timeline || timeline->unreadVoiceMailsCount() == m_VoiceMailCount)
        return;
    m_VoiceMailCount = timeline->unreadVoiceMailsCount();
    emit voiceMailCountChanged();
    emit badgeCountChanged();
}

QPixmap BadgeHandler::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    // Without a requested size, which is QSize(-1, -1), this is a null pixmap: nothing is painted
    // and the result is null as well.
    QPixmap pixmap(requestedSize);
    pixmap.fill(Qt::transparent);
    const bool badge = id == QLatin1String("infoBadge") || id == QLatin1String("infoBadgeActive");
    if (badge && !pixmap.isNull()) {
        const QRectF area(0, 0, requestedSize.width(), requestedSize.height());
        QPainterPath triangle;
        // For 24 x 24 the tip lies at (12, 4) and the base runs from (24, 24) to (0, 24).
        triangle.moveTo(area.left() + area.width() * 0.5, area.top() + area.height() / 6);
        triangle.lineTo(area.bottomRight());
        triangle.lineTo(area.bottomLeft());
        triangle.closeSubpath();
        const StyleAccess* style = StyleAccess::current();
        const QColor red = style ? style->getColor(QStringLiteral("SymbolicRed")) : QColor(Qt::red);
        // The painter lives only in this block, so painting has ended before the pixmap is scaled
        // or copied below.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(red, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(red);
        painter.drawPath(triangle);
    }
    const QPixmap result = requestedSize.isValid()
        ? pixmap.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation)
        : pixmap.copy();
    if (size)
        *size = result.size();
    return result;
}

} // namespace Utils
