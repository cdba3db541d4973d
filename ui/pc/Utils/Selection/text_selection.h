#pragma once
// The part of one chat message that the user selected, with the message's sender and time for
// the header that a copy across several messages carries.

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Utils {

class TextSelection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectionStart READ selectionStart)
    Q_PROPERTY(int selectionEnd READ selectionEnd)
    Q_PROPERTY(QString selection READ selection)
public:
    explicit TextSelection(QObject* parent = nullptr);

    int selectionStart() const { return m_Start; }
    int selectionEnd() const { return m_End; }
    QString selection() const { return m_Text; }
    QString sender() const { return m_Sender; }
    QDateTime timestamp() const { return m_Timestamp; }

    void update(const QString& text, int start, int end, const QString& sender, const QDateTime& timestamp);
    // Empties the selection; sender and time stay.
    void clear();
    // The selected text, headed by "[date time] sender: " when a header is wanted and known.
    QString formattedText(bool withHeader) const;

signals:
    void selectionCleared();

private:
    int m_Start = -1;
    int m_End = -1;
    QString m_Text;
    QString m_Sender;
    QDateTime m_Timestamp;
};

} // namespace Utils
