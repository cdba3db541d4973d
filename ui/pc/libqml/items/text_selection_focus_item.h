#pragma once
// The QML item "TextSelectionFocusItem": an invisible item that holds the focus for a text
// selection spread over several chat messages and answers the platform's question for the
// current selection with that text.

#include <QQuickItem>
#include <QString>

class TextSelectionFocusItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ selectedText WRITE setSelectedText NOTIFY selectedTextChanged)
public:
    explicit TextSelectionFocusItem(QQuickItem* parent = nullptr);

    QString selectedText() const { return m_SelectedText; }
    void setSelectedText(const QString& text);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void selectedTextChanged();

private:
    QString m_SelectedText;
};
