#pragma once
// The card over a contact row the pointer rests on. Its actions come from the session's provider
// factory: without one there is no card. It shows only over the window the user works in and
// hides soon after the pointer leaves a row, which may be on its way to the card.

#include <QObject>
#include <QPointer>

class QVariant;
class QWindow;

namespace Providers {
class Factory;
}

namespace QML {

class ContactMouseOver;

class ContactHoverCard : public QObject
{
    Q_OBJECT

public:
    // `window` is the window whose rows show the card.
    ContactHoverCard(Providers::Factory* factory, const QWindow* window, QObject* parent);

    ContactMouseOver* card() const;
    // `item` holds the row's contact.
    void show(const QVariant& item);
    void hideSoon();
    // The card has no parent: its window's teardown deletes it.
    void deleteCard();

private:
    const QWindow* m_Window = nullptr;
    QPointer<ContactMouseOver> m_Card;
};

} // namespace QML
