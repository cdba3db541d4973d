/*
 * Fills, shows and places a card by the pointer and decides when it goes. showMouseOver sets the
 * action source and the contact, places the card by m_ShownAt and starts the long hide timer;
 * hideMouseOverSoon starts the short leave timer alongside it. When either timer fires, the
 * pointer's current position decides whether the card is really hidden.
 */
#include "libqml/components/contact_mouse_over.h"

#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/presence_helper.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/data/comms_session_participant.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace QML {

namespace {

const char* const documentUrl = "qrc:/windows/MainWindow/ContactMouseOver.qml";
// Gap between the pointer and the card, and the least room left at the screen's left edge.
constexpr int pointerGap = 5;

} // namespace

ContactMouseOver::ContactMouseOver(Providers::Factory* factory, QWindow* parent)
    : Window(false, true, parent)
    , m_Factory(factory)
    , m_HideTimer(new QTimer(this))
    , m_LeaveTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("contactMouseOver"));
    // Created hidden ahead of its first use, the card still reads as the program's own window.
    setTitle(QCoreApplication::applicationName());
    m_HideTimer->setSingleShot(true);
    m_LeaveTimer->setSingleShot(true);
    if (m_Factory)
        m_ActionsProvider = m_Factory->createActionsProvider(this, true, nullptr);
    setResizeMode(QQuickView::SizeViewToRootObject);
    if (m_ActionsProvider) {
        using Zelcor::Actions::Action;
        m_ActionsProvider->setAcceptedActions(
            { Action::Chat, Action::Call, Action::QviCall, Action::VideoCall, Action::JoinRoom, Action::ViewProfile },
            true);
    }
    // The card must not take the focus, or typing in the window below would be interrupted.
    setFlags(flags() | Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    CHECKED_CONNECT(m_HideTimer, &QTimer::timeout, this, &ContactMouseOver::hideMouseOver);
    // This test is wider than the one in hideMouseOver: a pointer still on its way to the card
    // also keeps it.
    CHECKED_CONNECT(m_LeaveTimer, &QTimer::timeout, this, [this]() {
        if (!pointerOnOrBeside())
            hide();
    });
    // A hidden card is not moved, because before the first show m_ShownAt holds no pointer
    // position.
    const auto placeAgain = [this]() {
        if (isVisible())
            placeNextTo(m_ShownAt);
    };
    CHECKED_CONNECT(this, &QWindow::widthChanged, this, placeAgain);
    CHECKED_CONNECT(this, &QWindow::heightChanged, this, placeAgain);
}

ContactMouseOver::~ContactMouseOver() = default;

bool ContactMouseOver::activate()
{
    ASSERT_RETURN_VALUE(m_Factory, false);
    setContextProperty(QStringLiteral("presenceHelper"), m_Factory->getPresenceHelper());
    return loadQML(QString::fromLatin1(documentUrl), true);
}

QObject* ContactMouseOver::getActionsProvider() const
{
    return m_ActionsProvider;
}

void ContactMouseOver::showMouseOver(QObject* object, bool isParticipant)
{
    if (object != m_Contact) {
        QObject* contact = object;
        Zelcor::Actions::Source* source = qobject_cast<Zelcor::Contacts::IContact*>(object);
        // A participant is its own action source, while the card shows the contact behind it. An
        // object of another type leaves both null.
        if (isParticipant) {
            auto* participant = qobject_cast<Zelcor::Data::CommsSessionParticipant*>(object);
            source = participant;
            contact = participant ? participant->getContact() : nullptr;
        }
        if (m_ActionsProvider)
            m_ActionsProvider->setActionSource(source);
        m_Contact = contact;
        emit contactChanged();
    }

    const bool extended = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    if (extended != m_IsExtended) {
        m_IsExtended = extended;
        emit extendedChanged();
    }

    // Recorded before show() and resize(), as a size change in either runs placeAgain, which reads
    // it.
    m_ShownAt = QCursor::pos();
    show();
    raise();
    resize(sizeHint());
    placeNextTo(m_ShownAt);
    // A leave still pending from the previous row would otherwise hide the card just shown.
    m_LeaveTimer->stop();
    m_HideTimer->start(m_HideDelayMs);
}

void ContactMouseOver::hideMouseOverSoon()
{
    // The shorter time wins: with a hide delay of 300 the card is checked after 300 ms, not 1000.
    if (isVisible())
        m_LeaveTimer->start(qMin(LeaveGraceMs, m_HideDelayMs));
}

void ContactMouseOver::hideMouseOver()
{
    if (frameGeometry().contains(QCursor::pos()))
        return;
    hide();
}

bool ContactMouseOver::isOnOrBeside(const QPoint& pointer, const QRect& card)
{
    if (card.contains(pointer))
        return true;
    if (pointer.y() < card.top() || pointer.y() > card.bottom())
        return false;
    // With card edges at 100 and 299, a pointer at x 70 is 30 away and counts as beside; at x 50
    // it is 50 away and does not.
    const int toLeftEdge = card.left() - pointer.x();
    const int fromRightEdge = pointer.x() - card.right();
    return (toLeftEdge > 0 && toLeftEdge <= ApproachMargin) || (fromRightEdge > 0 && fromRightEdge <= ApproachMargin);
}

bool ContactMouseOver::pointerOnOrBeside() const
{
    return isVisible() && isOnOrBeside(QCursor::pos(), frameGeometry());
}

QPoint ContactMouseOver::placementOffset(QPoint cursor, const QRect& available, const QSize& cardSize)
{
    // Relative to the screen's available area.
    if (cursor.x() > available.x())
        cursor.rx() -= available.x();
    if (cursor.y() > available.y())
        cursor.ry() -= available.y();

    int dx = pointerGap;
    // On a screen 1920 wide with a card of 300, a pointer at 1800 would need 2105, so dx becomes
    // -305 and the card starts at 1495. If the left side is too narrow as well, dx puts the card's
    // left edge at 5.
    if (cursor.x() + pointerGap + cardSize.width() > available.width()) {
        dx = -pointerGap - cardSize.width();
        if (cursor.x() + dx < pointerGap)
            dx = pointerGap - cursor.x();
    }
    // With a card 200 high on a screen of 1080, a pointer at 1000 would put the centred card's
    // foot at 1100, so the card moves up to end at the pointer.
    int dy = -(cardSize.height() / 2);
    if (cursor.y() + cardSize.height() + dy > available.height())
        dy = -cardSize.height();
    return QPoint(dx, dy);
}

void ContactMouseOver::placeNextTo(const QPoint& pointer)
{
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    setPosition(pointer + placementOffset(pointer, available, size()));
}

} // namespace QML
