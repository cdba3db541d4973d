/*
 * Lets a QLineEdit or a QTextEdit serve as the context of a TextFieldActionsHandler. Each
 * constructor sets one of the two editor pointers, and the methods branch on the one that is set.
 * Focus and show events make the adapter current or drop it through setEnabled(); the handler in
 * turn reads the adapter's properties and invokes its actions by name, so those names must match
 * on both sides.
 */
#include "Utils/text_editing_adapter.h"

#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/main_window_interface.h"
#include "Utils/qml_window_traits.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>
#include <QWindow>

namespace Utils {

TextEditingAdapter::TextEditingAdapter(QLineEdit* editor, TextFieldActionsHandler* handler)
    : QObject(editor)
    , m_LineEdit(editor)
    , m_Handler(handler)
{
    ASSERT_RETURN(editor);
    watch(editor);
    CHECKED_CONNECT(editor, &QLineEdit::selectionChanged, this, &TextEditingAdapter::onSelectionChanged);
}

TextEditingAdapter::TextEditingAdapter(QTextEdit* editor, TextFieldActionsHandler* handler)
    : QObject(editor)
    , m_TextEdit(editor)
    , m_Handler(handler)
{
    ASSERT_RETURN(editor);
    watch(editor);
    CHECKED_CONNECT(editor, &QTextEdit::selectionChanged, this, &TextEditingAdapter::onSelectionChanged);
}

void TextEditingAdapter::watch(QWidget* editor)
{
    // The filter shows the adapter the editor's events without a subclass of the editor.
    editor->installEventFilter(this);
    // An editor that has the focus already (the dialog gave it at once) is current now.
    if (m_Handler && editor->hasFocus())
        m_Handler->setEnabled(true, this);
}

void TextEditingAdapter::adaptLineEdits(QWidget* dialog)
{
    ASSERT_RETURN(dialog);
    // Looked up while the opening window still has the focus; once the dialog has taken it, the
    // focus window would be the dialog itself.
    TextFieldActionsHandler* handler = handlerOfFocusWindow();
    if (!handler)
        return;
    // The search covers all levels, but line edits created after this call are not adapted. A
    // second call for the same dialog would give each editor a second adapter.
    for (QLineEdit* editor : dialog->findChildren<QLineEdit*>())
        new TextEditingAdapter(editor, handler);
}

TextFieldActionsHandler* TextEditingAdapter::handlerOfFocusWindow()
{
    // A QML window publishes its own handler as a property.
    const QWindow* focused = QGuiApplication::focusWindow();
    if (isQmlWindow(focused)) {
        auto* own = focused->property("textFieldActionsHandler").value<QObject*>();
        // A missing property or an object of another type gives null here, and the search goes on
        // to the main window.
        if (auto* handler = qobject_cast<TextFieldActionsHandler*>(own))
            return handler;
    }
    Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    MainWindowInterface* mainWindow = application ? application->getMainWindowInterface() : nullptr;
    Utils::MenuHandler* menus = mainWindow ? mainWindow->getMenuHandler() : nullptr;
    return menus ? menus->getTextFieldActionsHandler() : nullptr;
}

QString TextEditingAdapter::selectedText() const
{
    // Any echo mode but Normal yields an empty text, which also stops copy() and cut() below. For
    // a QTextEdit, Qt separates paragraphs with U+2029 instead of a newline.
    if (m_LineEdit)
        return m_LineEdit->echoMode() == QLineEdit::Normal ? m_LineEdit->selectedText() : QString();
    return m_TextEdit ? m_TextEdit->textCursor().selectedText() : QString();
}

bool TextEditingAdapter::isReadOnly() const
{
    if (m_LineEdit)
        return m_LineEdit->isReadOnly();
    // Without an editor the adapter counts as read-only, so canPaste() is false as well.
    return !m_TextEdit || m_TextEdit->isReadOnly();
}

bool TextEditingAdapter::canPaste() const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // A clipboard that holds just an image has no text and gives false, as does an empty string.
    return !isReadOnly() && data && data->hasText() && !data->text().isEmpty();
}

void TextEditingAdapter::copy()
{
    if (selectedText().isEmpty())
        return;
    if (m_LineEdit)
        m_LineEdit->copy();
    else if (m_TextEdit)
        m_TextEdit->copy();
}

void TextEditingAdapter::cut()
{
    if (selectedText().isEmpty())
        return;
    if (m_LineEdit)
        m_LineEdit->cut();
    else if (m_TextEdit)
        m_TextEdit->cut();
}

void TextEditingAdapter::paste()
{
    if (m_LineEdit)
        m_LineEdit->paste();
    else if (m_TextEdit)
        m_TextEdit->paste();
}

void TextEditingAdapter::selectAll()
{
    if (m_LineEdit)
        m_LineEdit->selectAll();
    else if (m_TextEdit)
        m_TextEdit->selectAll();
}

bool TextEditingAdapter::eventFilter(QObject* watched, QEvent* event)
{
    // A dialog shown with the focus given to this editor makes it current at once, before (or
    // without) its window becoming the active one.
    auto* editor = qobject_cast<QWidget*>(watched);
    // The FocusIn that may follow does no harm: the handler ignores a context that is current
    // already.
    if (m_Handler && event->type() == QEvent::Show && editor && editor->window()->focusWidget() == editor)
        m_Handler->setEnabled(true, this);
    if (m_Handler && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The cast is valid because the event type was checked just before.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (event->type() == QEvent::FocusIn)
            m_Handler->setEnabled(true, this);
        // Going to another window's menu is no leaving: Edit > Paste is meant for this field.
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_Handler->setEnabled(false, this);
    }
    // The base class returns false, so the editor still receives the event.
    return QObject::eventFilter(watched, event);
}

void TextEditingAdapter::onSelectionChanged()
{
    // An editor can change its selection without being current, for example from code; its text
    // must not replace that of the current field.
    if (m_Handler && m_Handler->checkContext(this))
        m_Handler->setSelectedText(selectedText());
}

} // namespace Utils
