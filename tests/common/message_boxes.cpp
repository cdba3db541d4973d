/*
 * Finds message windows among the visible top-level widgets and works on them through their child
 * named "buttonBox", whose buttons it reads or clicks. A null box, or one without that child,
 * gives an empty result, null or false. For a box that is not open yet, whenMessageWindowShown
 * hands a lookup and an action to whenReady; closeMessageWindows clears away what is left at the
 * end.
 */
#include "message_boxes.h"

#include "Dialogs/message_window.h"
#include "settle.h"
#include "top_level.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace TestSupport {
namespace {

QDialogButtonBox* buttonBox(Dialogs::MessageWindow* box)
{
    return box ? box->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
}

// Both clickButton overloads pass their condition here. It returns straight after the click
// without touching the box or its buttons again, since the click may close the box and delete
// them.
bool clickFirst(Dialogs::MessageWindow* box, const std::function<bool(QDialogButtonBox*, QAbstractButton*)>& match)
{
    QDialogButtonBox* buttons = buttonBox(box);
    if (!buttons)
        return false;
    for (QAbstractButton* button : buttons->buttons()) {
        if (match(buttons, button)) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace

QList<Dialogs::MessageWindow*> messageWindows(const QString& title)
{
    QList<Dialogs::MessageWindow*> found;
    for (Dialogs::MessageWindow* box : visibleTopLevels<Dialogs::MessageWindow>()) {
        if (title.isEmpty() || box->windowTitle() == title)
            found.append(box);
    }
    return found;
}

Dialogs::MessageWindow* messageWindow(const QString& title)
{
    const QList<Dialogs::MessageWindow*> found = messageWindows(title);
    return found.isEmpty() ? nullptr : found.first();
}

QString messageText(Dialogs::MessageWindow* box)
{
    return box && box->messageLabel() ? box->messageLabel()->text() : QString();
}

QStringList buttonTexts(Dialogs::MessageWindow* box)
{
    QStringList texts;
    if (QDialogButtonBox* buttons = buttonBox(box)) {
        for (QAbstractButton* button : buttons->buttons())
            texts.append(button->text());
    }
    return texts;
}

QList<QDialogButtonBox::StandardButton> standardButtons(Dialogs::MessageWindow* box)
{
    QList<QDialogButtonBox::StandardButton> kinds;
    if (QDialogButtonBox* buttons = buttonBox(box)) {
        for (QAbstractButton* button : buttons->buttons())
            kinds.append(buttons->standardButton(button));
    }
    return kinds;
}

QPushButton* button(Dialogs::MessageWindow* box, QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox* buttons = buttonBox(box);
    return buttons ? buttons->button(which) : nullptr;
}

bool clickButton(Dialogs::MessageWindow* box, int standardButton)
{
    // A button added without a standard kind reports NoButton, so asking for NoButton clicks the
    // first of those.
    return clickFirst(box, [standardButton](QDialogButtonBox* buttons, QAbstractButton* button) {
        return buttons->standardButton(button) == standardButton;
    });
}

bool clickButton(Dialogs::MessageWindow* box, const QString& text)
{
    return clickFirst(box, [&text](QDialogButtonBox*, QAbstractButton* button) { return button->text() == text; });
}

void whenMessageWindowShown(std::function<void(Dialogs::MessageWindow*)> action, const QString& title, int timeoutMs)
{
    // Title and action are captured by value, so they do not depend on the caller's variables
    // living until the box appears. The static_cast relies on whenReady passing on the widget that
    // the lookup returned.
    whenReady([title]() -> QWidget* { return messageWindow(title); },
        [action](QWidget* box) { action(static_cast<Dialogs::MessageWindow*>(box)); }, timeoutMs);
}

void closeMessageWindows()
{
    // Boxes are shown from the event loop: let those on their way appear first (settle warns
    // when it cannot).
    static_cast<void>(settle());
    // Closing one box may take others with it.
    QList<QPointer<Dialogs::MessageWindow>> unshown;
    // Collected before any box is closed: closing hides a box, and afterwards it could not be told
    // from one never shown.
    for (Dialogs::MessageWindow* box : topLevels<Dialogs::MessageWindow>()) {
        if (!box->isVisible())
            unshown.append(box);
    }
    for (Dialogs::MessageWindow* box : messageWindows())
        box->close();
    // The QPointer is null when closing another box has already deleted this one, and deleting
    // null does nothing.
    for (const QPointer<Dialogs::MessageWindow>& box : unshown)
        delete box.data();
    // Boxes released with deleteLater would otherwise live on until an event loop gets to them;
    // this deletes them before the function returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace TestSupport
