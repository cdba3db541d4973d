#pragma once
// Cut, Copy, Paste and Select All of a window act on whichever text field has the focus: the
// focused field makes itself the current context of its window's handler.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Utils {

class TextFieldActionsHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ selectedText WRITE setSelectedText NOTIFY selectedTextChanged)
public:
    explicit TextFieldActionsHandler(QObject* parent);

    QString selectedText() const { return m_SelectedText; }
    void setSelectedText(const QString& text);

    // A text field calls this when its focus or visibility changes.
    Q_INVOKABLE void setEnabled(bool enabled, QObject* context);
    Q_INVOKABLE bool checkContext(QObject* context) const;

signals:
    void selectedTextChanged();
    void copyEnabled(bool enabled);
    void cutEnabled(bool enabled);
    void pasteEnabled(bool enabled);
    void selectAllEnabled(bool enabled);

public slots:
    void copy();
    void cut();
    void paste();
    void selectAll();

private:
    bool canCopy() const;
    bool canCut() const;
    bool canPaste() const;
    bool canSelectAll() const;
    bool contextHasMethod(const char* name) const;
    void invokeOnContext(const char* name) const;
    void emitEnabledStates();

    QString m_SelectedText;
    QPointer<QObject> m_Context;
};

} // namespace Utils
