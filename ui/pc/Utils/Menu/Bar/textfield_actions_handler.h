#pragma once
// Cut, Copy, Paste and Select All of a window act on whichever text field has the focus: the
// focused field makes itself the current context of its window's handler, which reports through
// four signals what the context can do and runs an operation by invoking the context's own
// method of that name.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;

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

    // What the current context can do now, as the four signals last reported it.
    bool isCutEnabled() const { return canCut(); }
    bool isCopyEnabled() const { return canCopy(); }
    bool isPasteEnabled() const { return canPaste(); }
    bool isSelectAllEnabled() const { return canSelectAll(); }

    // New actions (children of parent) for a widget popup menu: Cut and Copy with a selection,
    // Paste with text on the clipboard, then a separator and Select All.
    QList<QAction*> getActions(QObject* parent, bool disableCutAndCopy);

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
    void onClipboardChanged();
    void onContextDestroyed(QObject* context);

private:
    bool canCopy() const;
    bool canCut() const;
    bool canPaste() const;
    bool canSelectAll() const;
    bool contextHasMethod(const char* name) const;
    bool contextFlag(const char* property) const;
    void releaseContext();
    void emitEnabledStates();

    QString m_SelectedText;
    QPointer<QObject> m_Context;
};

} // namespace Utils
