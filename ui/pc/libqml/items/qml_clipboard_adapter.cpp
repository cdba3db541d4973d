/*
 * Reads and writes the application's clipboard for QML and reduces its text to what can be
 * dialled. The shorter overloads fill in defaults and end in the fullest one. The static filters
 * work on a given text without touching the clipboard.
 */
#include "libqml/items/qml_clipboard_adapter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegExp>

namespace {

// Every "+" after another character goes: only a leading "+" survives.
QString keepLeadingPlusOnly(QString text)
{
    // Each match is one character plus the pluses behind it, and only that character stays: "+4+9"
    // becomes "+49".
    return text.replace(QRegExp(QStringLiteral("(.)\\+*")), QStringLiteral("\\1"));
}

QString keepOnly(QString text, const QString& allowed)
{
    // The allowed characters land inside a negated bracket set, so a literal "-" must come last in
    // them.
    return text.remove(QRegExp(QStringLiteral("[^") + allowed + QStringLiteral("]")));
}

} // namespace

QmlClipboardAdapter::QmlClipboardAdapter(QObject* parent)
    : QObject(parent)
    , m_Clipboard(QGuiApplication::clipboard())
{ }

void QmlClipboardAdapter::setText(const QString& text, bool setSelection)
{
    if (!m_Clipboard)
        return;
    m_Clipboard->setText(text, QClipboard::Clipboard);
    if (setSelection)
        m_Clipboard->setText(text, QClipboard::Selection);
}

void QmlClipboardAdapter::setText(const QString& text)
{
    setText(text, true);
}

QString QmlClipboardAdapter::getText() const
{
    return clipboardText();
}

QString QmlClipboardAdapter::getDialpadText(bool allowDtmf, bool formatForPasting) const
{
    return dialpadText(clipboardText(), allowDtmf, formatForPasting);
}

QString QmlClipboardAdapter::getDialpadText(bool allowDtmf) const
{
    return getDialpadText(allowDtmf, false);
}

QString QmlClipboardAdapter::getDialpadText() const
{
    return getDialpadText(true, false);
}

QString QmlClipboardAdapter::getPhoneNumberOrTelUri() const
{
    return phoneNumberOrTelUri(clipboardText());
}

QString QmlClipboardAdapter::dialpadText(QString text, bool allowDtmf, bool formatForPasting)
{
    QString allowed = QStringLiteral("1234567890+");
    if (allowDtmf) {
        allowed += QStringLiteral("#*,");
        if (formatForPasting) {
            // "12 ext 5" becomes "12 ,5" here, and the filter below then drops the blank.
            text.replace(QRegExp(QStringLiteral("[a-zA-Z][a-zA-Z :]*")), QStringLiteral(","));
            // A label before the number, as in "Tel: 123", would otherwise leave a pause in front.
            while (text.startsWith(QLatin1Char(',')))
                text.remove(0, 1);
        }
    }
    return keepLeadingPlusOnly(keepOnly(text, allowed));
}

QString QmlClipboardAdapter::phoneNumberOrTelUri(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Only a scheme at the very start counts, hence the comparison with 0.
    const bool isAddress = QRegExp(QStringLiteral("(sip|sips|tel):")).indexIn(trimmed) == 0;
    const QString result
        = keepOnly(trimmed, isAddress ? QStringLiteral("a-zA-Z0-9@.+;=:-") : QStringLiteral("1234567890+#*-"));
    // An address keeps its inner pluses; "+49 (0)30-12" as a number gives "+49030-12".
    return isAddress ? result : keepLeadingPlusOnly(result);
}

QString QmlClipboardAdapter::clipboardText() const
{
    return m_Clipboard ? m_Clipboard->text(QClipboard::Clipboard) : QString();
}
