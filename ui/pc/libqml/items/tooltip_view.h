#pragma once
// The one frameless window that shows the tooltips of all QML windows. It loads its document
// once and is then only re-texted, moved, shown and hidden; it refuses to be closed.

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QString>

namespace QML {

class ToolTipView : public Window
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    // The view, created on first use and again after it was deleted.
    static ToolTipView* instance();
    // Deletes the view when it exists (at the end of the application).
    static void deleteInstance();

    // Loads the tooltip document unless it is already loaded; false when it cannot be loaded.
    bool loadContent();

    QString text() const { return m_Text; }
    void setText(const QString& text);

signals:
    void textChanged();

protected:
    bool canClose() override;

private:
    ToolTipView();
    ~ToolTipView() override;

    QString m_Text;

    static QPointer<ToolTipView> m_Instance;
};

} // namespace QML
