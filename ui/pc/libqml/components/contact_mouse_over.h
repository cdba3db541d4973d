#pragma once
// The small card that opens next to the mouse pointer over a contact or a session participant:
// picture, name, presence, location, number and the contact's action buttons; with Ctrl held it
// also shows the extended presence. The lists decide when to show it (after the pointer rested
// on a row); the card shows at once, hides after a while unless the pointer is on it, and is
// hidden, never closed.

#include "libqml/window/qml_window.h"

#include <QPointer>

class QTimer;

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Actions {
class Provider;
}
} // namespace Zelcor

namespace QML {

class ContactMouseOver : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* actionsProvider READ getActionsProvider NOTIFY contactChanged)
    Q_PROPERTY(QObject* contact READ getContact WRITE setContact NOTIFY contactChanged)
    Q_PROPERTY(bool isExtended READ isExtended NOTIFY extendedChanged)
public:
    static constexpr int DefaultHideDelayMs = 5000;
    // How long a pointer that left the row has to reach the card: on its way to the buttons at
    // the card's foot it may cross a row or two first.
    static constexpr int LeaveGraceMs = 1000;
    // How far from the card's near edge the pointer may pass on its way to the buttons, within the
    // card's height, and still count as going to the card.
    static constexpr int ApproachMargin = 40;

    ContactMouseOver(Providers::Factory* factory, QWindow* parent = nullptr);
    ~ContactMouseOver() override;

    // Loads the card's document; false without a factory or when the document does not load.
    bool activate();

    // Shows the card for a contact (Zelcor::Contacts::IContact) or, with isParticipant, a
    // session participant (Zelcor::Data::CommsSessionParticipant).
    void showMouseOver(QObject* object, bool isParticipant);
    void setContact(QObject* object, bool isParticipant) { showMouseOver(object, isParticipant); }
    void setContact(QObject* object) { showMouseOver(object, false); }

    QObject* getContact() const { return m_Contact.data(); }
    QObject* getActionsProvider() const;
    bool isExtended() const { return m_IsExtended; }

    // How long the card stays once shown while the pointer is not on it.
    int hideDelay() const { return m_HideDelayMs; }
    void setHideDelay(int milliseconds) { m_HideDelayMs = milliseconds; }

    // Where the card goes relative to the pointer `cursor` (absolute) on a screen whose available
    // area is `available`: right of it and centred on it, or left of it near the right edge and
    // above it near the bottom.
    static QPoint placementOffset(QPoint cursor, const QRect& available, const QSize& cardSize);
    // The pointer `pointer` is on the card at `card`, or beside it on its way there.
    static bool isOnOrBeside(const QPoint& pointer, const QRect& card);
    // The same for the shown card and the pointer as it is now.
    bool pointerOnOrBeside() const;

signals:
    void contactChanged();
    void extendedChanged();

public slots:
    // Hides the card unless the pointer is on it.
    void hideMouseOver();
    // The pointer left what the card is about: the card goes shortly, unless the pointer has
    // moved onto it by then (it then stays until the pointer leaves it).
    void hideMouseOverSoon();

protected:
    bool canClose() override { return false; }

private:
    void placeNextTo(const QPoint& pointer);

    QPointer<QObject> m_Contact;
    // Where the pointer was when the card was last shown. The card's column lays its texts out
    // only once the card is drawn, so its height settles after it was placed: it is placed again
    // against this point, not against wherever the pointer has gone since.
    QPoint m_ShownAt;
    Providers::Factory* m_Factory = nullptr;
    bool m_IsExtended = false;
    QTimer* m_HideTimer = nullptr;
    // Runs from the pointer leaving the row: the card goes then unless the pointer is on it or
    // beside it on its way there. The hide timer runs on meanwhile.
    QTimer* m_LeaveTimer = nullptr;
    Zelcor::Actions::Provider* m_ActionsProvider = nullptr;
    int m_HideDelayMs = DefaultHideDelayMs;
};

} // namespace QML
