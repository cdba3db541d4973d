/*
 * Registers itself as the current style view and holds whether the font selector shows. That flag
 * changes in two ways, by the keyboard shortcut and by a change of the style's font family, and
 * both announce it to the document. Escape closes the window.
 */
#include "libqml/components/style_view.h"

#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "libqml/utils/style.h"

#include <QKeyEvent>
#include <QTimer>

namespace QML {

StyleView* StyleView::s_Instance = nullptr;

StyleView::StyleView(QWindow* parent)
    : Window(false, true, parent)
{
    setWindowTitle(QStringLiteral("Style view"));
    s_Instance = this;
    CHECKED_CONNECT(QML::Style::instance(), &QML::Style::fontFamilyChanged, this, &StyleView::onFontFamilyChanged);
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sStyleViewToggleFontSelector),
        new Utils::Functor([this]() { toggleFontSelectorVisibility(); }, this));
}

StyleView::~StyleView()
{
    // A view created later has taken over the pointer, and destroying an older one must not clear
    // it.
    if (s_Instance == this)
        s_Instance = nullptr;
}

StyleView* StyleView::instance()
{
    return s_Instance;
}

bool StyleView::loadView()
{
    return loadQML(QStringLiteral("qrc:/windows/StyleView.qml"), true);
}

void StyleView::onFontFamilyChanged()
{
    // A font change only ever opens the selector; hiding it again is left to the toggle.
    if (m_FontSelectorVisible)
        return;
    m_FontSelectorVisible = true;
    emit fontSelectorVisibleChanged(true);
}

void StyleView::toggleFontSelectorVisibility()
{
    m_FontSelectorVisible = !m_FontSelectorVisible;
    emit fontSelectorVisibleChanged(m_FontSelectorVisible);
}

void StyleView::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Closed once the key has been handled: closing deletes the window.
        QTimer::singleShot(0, this, &QWindow::close);
        e->accept();
    }
    // Runs for Escape too, so the document still sees that key before the timer closes the window.
    QQuickView::keyPressEvent(e);
}

QSize StyleView::minimumWindowSize()
{
    return QSize(375, 400);
}

} // namespace QML
