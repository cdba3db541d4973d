#pragma once
// The QML type "QmlClipboardAdapter": writes text to the clipboard and reads it back as it is,
// as text for a dial pad, or as a phone number or SIP or tel address.

#include <QObject>
#include <QString>

class QClipboard;

class QmlClipboardAdapter : public QObject
{
    Q_OBJECT
public:
    explicit QmlClipboardAdapter(QObject* parent = nullptr);

    // Also writes the selection clipboard when setSelection is true (where the platform has one).
    Q_INVOKABLE void setText(const QString& text, bool setSelection);
    Q_INVOKABLE void setText(const QString& text);
    Q_INVOKABLE QString getText() const;
    // Digits and "+" (and "#*," with allowDtmf); formatForPasting turns words such as "ext" into
    // a pause ",". Only a leading "+" survives.
    Q_INVOKABLE QString getDialpadText(bool allowDtmf, bool formatForPasting) const;
    Q_INVOKABLE QString getDialpadText(bool allowDtmf) const;
    Q_INVOKABLE QString getDialpadText() const;
    // A "sip:", "sips:" or "tel:" address with its blanks and odd characters removed, else the
    // dialable characters of a number.
    Q_INVOKABLE QString getPhoneNumberOrTelUri() const;

    // The filters on a given text, for the invokables above.
    static QString dialpadText(QString text, bool allowDtmf, bool formatForPasting);
    static QString phoneNumberOrTelUri(const QString& text);

private:
    QString clipboardText() const;

    QClipboard* m_Clipboard;
};
