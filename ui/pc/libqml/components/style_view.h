#pragma once
// Tool window for the designers of the product's look: lists the style's colours of one level,
// edits, randomises, inverts, resets, imports and exports them, and optionally the font family.
// At most one exists; instance() finds it.

#include "libqml/window/qml_window.h"

namespace QML {

class StyleView : public Window
{
    Q_OBJECT
    Q_PROPERTY(bool fontSelectorVisible READ fontSelectorVisible NOTIFY fontSelectorVisibleChanged)
public:
    explicit StyleView(QWindow* parent = nullptr);
    ~StyleView() override;

    // The open style view, or null.
    static StyleView* instance();

    // Loads the document; called before every show().
    bool loadView();

    bool fontSelectorVisible() const { return m_FontSelectorVisible; }

signals:
    void fontSelectorVisibleChanged(bool visible);

public slots:
    void onFontFamilyChanged();
    void toggleFontSelectorVisibility();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    QSize minimumWindowSize() override;

private:
    bool m_FontSelectorVisible = false;

    static StyleView* s_Instance;
};

} // namespace QML
