#pragma once
// A text selection dragged across the separate message items of a chat: one TextSelection per
// touched message row, joined into one text for copying (with sender and time headers when more
// than one message takes part).

#include "Utils/Selection/text_selection.h"

#include <QMap>
#include <QObject>

namespace Utils {

class TextSelectionHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ getFullSelection NOTIFY selectedTextChanged)
public:
    explicit TextSelectionHelper(QObject* parent = nullptr);

    Q_INVOKABLE Utils::TextSelection* initSelection(int index, int position);
    Q_INVOKABLE void updateSelection(int index, const QString& text, int startPos, int endPos,
        const QString& sender = QString(), const QDateTime& timestamp = QDateTime());
    // Takes the map as its own; selections of the previous map are not deleted.
    Q_INVOKABLE void setSelections(const QMap<int, Utils::TextSelection*>& selections);
    // Empties the selection of that row; its entry stays.
    Q_INVOKABLE void deselectIndex(int index);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE Utils::TextSelection* getSelection(int index) const;
    Q_INVOKABLE QString getFullSelection() const;

signals:
    void selectedTextChanged();
    void selectAllClicked();

public slots:
    void copy();

private:
    QMap<int, TextSelection*> m_Selections;
};

} // namespace Utils
