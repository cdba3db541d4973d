#pragma once
// The About window: product, version, licence and legal notices in three tabs. A Ctrl-click on
// the product name reveals the diagnostic shortcuts as links.

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QStringList>

namespace Utils {
class ShortcutHandler;
}

namespace QML {

class About : public Window
{
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QString organizationName READ organizationName CONSTANT)
    Q_PROPERTY(int buildYear READ buildYear CONSTANT)
    Q_PROPERTY(QString qtversionInfo READ qtversionInfo CONSTANT)
    Q_PROPERTY(QString druBuildInfo READ druBuildInfo CONSTANT)
public:
    // shortcutHandler: the application's, not owned; may be null (then no shortcut links).
    About(Utils::ShortcutHandler* shortcutHandler, bool alwaysOnTop, QWindow* parent = nullptr);

    QString productName() const;
    QString organizationName() const;
    int buildYear() const;
    QString qtversionInfo() const;
    QString druBuildInfo() const;

    Q_INVOKABLE QStringList activeShortcuts() const;
    Q_INVOKABLE void shortcutLinkClicked(const QString& name);

    // The organisation name as the About window shows it.
    static QString displayedOrganizationName(const QString& organization);
    // The year of a compiler build-date text ("Mmm dd yyyy", the day padded with a blank).
    static int yearOfBuildDate(const QString& buildDate);

signals:
    void shortcutsChanged();

protected:
    bool event(QEvent* e) override;
    // Escape closes the window, as in the other information windows.
    void keyPressEvent(QKeyEvent* e) override;
    QSize minimumWindowSize() override;
    QSize maximumWindowSize() override;

private:
    void updateTitle();

    QPointer<Utils::ShortcutHandler> m_ShortcutHandler;
};

} // namespace QML
