#pragma once
// The program's message boxes as a user meets them: find the open ones, read them and answer
// them by a button, also from inside the nested loop of a blocking box.

#include <QDialogButtonBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;

namespace Dialogs {
class MessageWindow;
}

namespace TestSupport {

// The visible boxes, oldest first; with a title, only those with that title.
QList<Dialogs::MessageWindow*> messageWindows(const QString& title = QString());
// The oldest of them, or null.
Dialogs::MessageWindow* messageWindow(const QString& title = QString());

// The message text of a box.
QString messageText(Dialogs::MessageWindow* box);
// The texts and the standard kinds of its buttons, in the order the box shows them.
QStringList buttonTexts(Dialogs::MessageWindow* box);
QList<QDialogButtonBox::StandardButton> standardButtons(Dialogs::MessageWindow* box);
// The box's standard button of that kind, or null.
QPushButton* button(Dialogs::MessageWindow* box, QDialogButtonBox::StandardButton which);

// Clicks the box's standard button (QDialogButtonBox::StandardButton), or the button with that
// text; false when it has no such button.
bool clickButton(Dialogs::MessageWindow* box, int standardButton);
bool clickButton(Dialogs::MessageWindow* box, const QString& text);

// Runs `action` on the first box shown from now on (with a title, the first with that title),
// also inside the nested loop of a blocking box; gives up after `timeoutMs`.
void whenMessageWindowShown(
    std::function<void(Dialogs::MessageWindow*)> action, const QString& title = QString(), int timeoutMs = 5000);

// Lets boxes on their way appear, closes every visible box as a user would, deletes those not
// shown (yet) and lets them all go.
void closeMessageWindows();

} // namespace TestSupport
