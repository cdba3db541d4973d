#include "libqml/components/MainWindow/contact_hover_card.h"

#include "libqml/components/contact_mouse_over.h"

#include <QGuiApplication>
#include <QVariant>

namespace QML {

ContactHoverCard::ContactHoverCard(Providers::Factory* factory, const QWindow* window, QObject* parent)
    : QObject(parent)
    , m_Window(window)
{
    if (!factory)
        return;
    m_Card = new ContactMouseOver(factory, nullptr);
    m_Card->activate();
    m_Card->hide();
}

ContactMouseOver* ContactHoverCard::card() const
{
    return m_Card.data();
}

void ContactHoverCard::show(const QVariant& item)
{
    if (!m_Card || QGuiApplication::focusWindow() != m_Window)
        return;
    // On its way to the card's buttons the pointer crosses other rows, whose hover still fires
    // after it left the list: the card stays with its contact while the pointer is on it or
    // beside it, going there.
    if (m_Card->pointerOnOrBeside())
        return;
    if (QObject* contact = item.value<QObject*>())
        m_Card->setContact(contact, false);
}

void ContactHoverCard::hideSoon()
{
    if (m_Card)
        m_Card->hideMouseOverSoon();
}

void ContactHoverCard::deleteCard()
{
    delete m_Card.data();
}

} // namespace QML
