/*
 * Connects edit commands such as copy and paste to whichever text field is current, without
 * knowing its class. A field registers through setEnabled(), and from then on its properties and
 * invokable methods are looked up by name at run time. The can...() checks combine those lookups
 * with the stored selection, and their results go out as signals whenever the field, the selection
 * or the clipboard changes. Commands are forwarded to the field by name, and a call that fails is
 * only logged.
 */
#include "Utils/Menu/Bar/textfield_actions_handler.h"

#include "Utils/app_logging.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QVariant>

namespace Utils {
namespace {

// Bare names, as QMetaObject::invokeMethod() expects them; contextHasMethod() appends the
// parentheses for its lookup.
const char* const s_CopySig = "copy";
const char* const s_CutSig = "cut";
const char* const s_PasteSig = "paste";
const char* const s_HandlePasteSig = "handlePaste";
const char* const s_SelectAllSig = "selectAll";

} // namespace

TextFieldActionsHandler::TextFieldActionsHandler(QObject* parent)
    : QObject(parent)
{
    // The clipboard exists only under a QGuiApplication. With a plain QCoreApplication, or none,
    // the cast yields null and no connection is made.
    if (QClipboard* clipboard
        = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr)
        CHECKED_CONNECT(clipboard, &QClipboard::changed, this, &TextFieldActionsHandler::onClipboardChanged);
}

void TextFieldActionsHandler::setSelectedText(const QString& text)
{
    if (text == m_SelectedText)
        return;
    m_SelectedText = text;
    emit selectedTextChanged();
    // Only copy and cut depend on the selection, so the paste and select-all states are not sent
    // again.
    emit copyEnabled(canCopy());
    emit cutEnabled(canCut());
}

void TextFieldActionsHandler::setEnabled(bool enabled, QObject* context)
{
    if (enabled) {
        if (context == m_Context)
            return;
        // Must run before m_Context is overwritten, because it needs the old pointer to disconnect
        // the previous field.
        releaseContext();
        m_Context = context;
        // A null context only clears the current one; its failed connection is logged.
        CHECKED_CONNECT(context, &QObject::destroyed, this, &TextFieldActionsHandler::onContextDestroyed);
    } else if (context && context == m_Context) {
        releaseContext();
    } else {
        // A late word from a field that is no longer current must not touch the current one.
        return;
    }
    if (!context)
        return;
    // When disabling, m_Context is already null here, so all four states go out as false whatever
    // text is read.
    m_SelectedText = context->property("selectedText").toString();
    emitEnabledStates();
}

bool TextFieldActionsHandler::checkContext(QObject* context) const
{
    return context && context == m_Context;
}

// Builds a fresh list on each call, with the actions owned by parent. A selection plus clipboard
// text gives Cut, Copy, Paste, a separator and Select All; with neither, only the last two remain.
QList<QAction*> TextFieldActionsHandler::getActions(QObject* parent, bool disableCutAndCopy)
{
    QList<QAction*> actions;
    auto add = [&](const QString& text, QKeySequence::StandardKey key, void (TextFieldActionsHandler::*slot)()) {
        auto* action = new QAction(text, parent);
        action->setShortcut(key);
        CHECKED_CONNECT(action, &QAction::triggered, this, slot);
        actions.append(action);
        return action;
    };
    if (!m_SelectedText.isEmpty()) {
        add(tr("Cut"), QKeySequence::Cut, &TextFieldActionsHandler::cut)->setEnabled(!disableCutAndCopy);
        add(tr("Copy"), QKeySequence::Copy, &TextFieldActionsHandler::copy)->setEnabled(!disableCutAndCopy);
    }
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard && !clipboard->text().isEmpty())
        add(tr("Paste"), QKeySequence::Paste, &TextFieldActionsHandler::paste);
    auto* separator = new QAction(parent);
    separator->setSeparator(true);
    actions.append(separator);
    add(tr("Select All"), QKeySequence::SelectAll, &TextFieldActionsHandler::selectAll);
    return actions;
}

void TextFieldActionsHandler::copy()
{
    // invokeMethod() returns false for a null object, so a command triggered after the field has
    // gone is logged and does nothing else.
    if (!QMetaObject::invokeMethod(m_Context.data(), s_CopySig))
        LOG_ERROR << "QMetaObject::invokeMethod( m_Context, s_CopySig ) failed";
}

void TextFieldActionsHandler::cut()
{
    if (!QMetaObject::invokeMethod(m_Context.data(), s_CutSig))
        LOG_ERROR << "QMetaObject::invokeMethod( m_Context, s_CutSig ) failed";
}

void TextFieldActionsHandler::paste()
{
    // The field chooses at the moment of pasting whether its own handlePaste() replaces the
    // ordinary paste(). canPaste() tests the same property, so the method it checks is the one
    // called here.
    const bool handlePaste = contextFlag("handlingPaste");
    if (!QMetaObject::invokeMethod(m_Context.data(), handlePaste ? s_HandlePasteSig : s_PasteSig))
        LOG_ERROR << "QMetaObject::invokeMethod( m_Context, handlePaste ? s_HandlePasteSig : s_PasteSig ) failed";
}

void TextFieldActionsHandler::selectAll()
{
    if (!QMetaObject::invokeMethod(m_Context.data(), s_SelectAllSig))
        LOG_ERROR << "QMetaObject::invokeMethod( m_Context, s_SelectAllSig ) failed";
}

void TextFieldActionsHandler::onClipboardChanged()
{
    emit pasteEnabled(canPaste());
}

void TextFieldActionsHandler::onContextDestroyed(QObject* context)
{
    // Ignores the signal only while a different, live field is current. A pointer that already
    // reads null is let through, so that the disabled states still go out.
    if (context != m_Context.data() && m_Context)
        return;
    m_Context = nullptr;
    emit copyEnabled(false);
    emit cutEnabled(false);
    emit pasteEnabled(false);
    emit selectAllEnabled(false);
}

bool TextFieldActionsHandler::canCopy() const
{
    return contextHasMethod(s_CopySig) && !m_SelectedText.isEmpty();
}

bool TextFieldActionsHandler::canCut() const
{
    return contextHasMethod(s_CutSig) && !contextFlag("readOnly") && !m_SelectedText.isEmpty();
}

bool TextFieldActionsHandler::canPaste() const
{
    if (!m_Context)
        return false;
    const bool handling = contextFlag("handlingPaste");
    // A field that handles pasting itself need not report canPaste: with handlingPaste true and
    // canPaste false, paste is enabled as long as handlePaste() exists.
    return contextHasMethod(handling ? s_HandlePasteSig : s_PasteSig) && (contextFlag("canPaste") || handling);
}

bool TextFieldActionsHandler::canSelectAll() const
{
    return contextHasMethod(s_SelectAllSig);
}

bool TextFieldActionsHandler::contextHasMethod(const char* name) const
{
    if (!m_Context)
        return false;
    // indexOfMethod() matches a full signature, so "copy" is looked up as "copy()", and an
    // overload that takes parameters does not count. It returns -1 when nothing matches.
    const QByteArray signature = QByteArray(name) + "()";
    return m_Context->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

bool TextFieldActionsHandler::contextFlag(const char* property) const
{
    return m_Context && m_Context->property(property).toBool();
}

void TextFieldActionsHandler::releaseContext()
{
    // Drops every connection from the old field to this object, so its later destruction cannot
    // reset the state of its successor.
    if (m_Context)
        disconnect(m_Context.data(), nullptr, this, nullptr);
    m_Context = nullptr;
}

void TextFieldActionsHandler::emitEnabledStates()
{
    emit copyEnabled(canCopy());
    emit cutEnabled(canCut());
    emit pasteEnabled(canPaste());
    emit selectAllEnabled(canSelectAll());
}

} // namespace Utils
