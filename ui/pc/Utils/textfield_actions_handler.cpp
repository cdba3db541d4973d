/*
 * Routes the edit actions to the text field that made itself current. The field is known through
 * its meta-object alone, by property and method names, so any QObject offering them can serve.
 * setEnabled() registers a field and announces the state of all four actions; later selection
 * changes arrive through setSelectedText().
 */
#include "Utils/textfield_actions_handler.h"

#include "Utils/app_logging.h"

#include <QMetaMethod>
#include <QVariant>

namespace Utils {

TextFieldActionsHandler::TextFieldActionsHandler(QObject* parent)
    : QObject(parent)
{ }

void TextFieldActionsHandler::setSelectedText(const QString& text)
{
    if (text == m_SelectedText)
        return;
    m_SelectedText = text;
    emit selectedTextChanged();
    // Paste and Select All do not depend on the selection, so their states are not sent again.
    emit copyEnabled(canCopy());
    emit cutEnabled(canCut());
}

void TextFieldActionsHandler::setEnabled(bool enabled, QObject* context)
{
    if (enabled) {
        if (context == m_Context)
            return;
        m_Context = context;
    } else if (context && context == m_Context) {
        // Only the current field can drop itself; a late call from the previous one does not clear
        // its successor.
        m_Context = nullptr;
    }
    if (!context)
        return;
    m_SelectedText = context->property("selectedText").toString();
    emitEnabledStates();
}

bool TextFieldActionsHandler::checkContext(QObject* context) const
{
    return context && context == m_Context;
}

void TextFieldActionsHandler::copy()
{
    invokeOnContext("copy");
}

void TextFieldActionsHandler::cut()
{
    invokeOnContext("cut");
}

void TextFieldActionsHandler::paste()
{
    // A field with its own handlePaste() gets that call in preference to paste().
    invokeOnContext(contextHasMethod("handlePaste") ? "handlePaste" : "paste");
}

void TextFieldActionsHandler::selectAll()
{
    invokeOnContext("selectAll");
}

bool TextFieldActionsHandler::canCopy() const
{
    return m_Context && !m_SelectedText.isEmpty() && contextHasMethod("copy");
}

bool TextFieldActionsHandler::canCut() const
{
    // canCopy() comes first because it proves that the context exists before it is dereferenced.
    return canCopy() && !m_Context->property("readOnly").toBool() && contextHasMethod("cut");
}

bool TextFieldActionsHandler::canPaste() const
{
    // A property the field lacks reads as false: without readOnly it counts as editable, without
    // canPaste as unable to paste.
    return m_Context && !m_Context->property("readOnly").toBool() && m_Context->property("canPaste").toBool();
}

bool TextFieldActionsHandler::canSelectAll() const
{
    return m_Context && contextHasMethod("selectAll");
}

bool TextFieldActionsHandler::contextHasMethod(const char* name) const
{
    if (!m_Context)
        return false;
    // The lookup needs a full signature: "copy" becomes "copy()", so a method that takes
    // parameters is not found.
    const QByteArray signature = QByteArray(name) + "()";
    return m_Context->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

void TextFieldActionsHandler::invokeOnContext(const char* name) const
{
    if (!contextHasMethod(name))
        return;
    if (!QMetaObject::invokeMethod(m_Context.data(), name))
        LOG_ERROR << "Cannot run " << name << " on the focused text field";
}

void TextFieldActionsHandler::emitEnabledStates()
{
    emit copyEnabled(canCopy());
    emit cutEnabled(canCut());
    emit pasteEnabled(canPaste());
    emit selectAllEnabled(canSelectAll());
}

} // namespace Utils
