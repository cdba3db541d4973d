#pragma once
// Base of every window whose content is a QML document. The window is the context object of
// its document, so the properties below are visible by name in QML (rootWindow, newKeloStyle,
// menuModel, ...). It adds keyboard shortcuts, QML and native popup menus, full screen with a
// delayed switch, size limits from subclasses, always-on-top and forced activation.

#include "libqml/window/qml_help_interface.h"

#include <QKeySequence>
#include <QMap>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QUrl>

class QMenu;
class QQmlContext;
class QQmlImageProviderBase;

namespace QML {
class QmlHelper;
}

namespace Utils {
class TextFieldActionsHandler;
namespace Menu {
class MenuModel;
}
} // namespace Utils

namespace QML {

class Window : public Utils::QmlHelpInterface
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysOnTop READ isAlwaysOnTop WRITE setAlwaysOnTop NOTIFY alwaysOnTopChanged)
    Q_PROPERTY(bool isFullscreen READ isFullscreen NOTIFY isFullscreenChanged)
    // Always the empty string; notified on every language change so translated bindings re-run.
    Q_PROPERTY(QString languageChangeProperty READ languageChangeProperty NOTIFY languageChanged)
    Q_PROPERTY(QObject* rootWindow READ rootWindow CONSTANT)
    Q_PROPERTY(QObject* rootView READ rootWindow CONSTANT)
    Q_PROPERTY(QObject* rootObject READ rootObjectProperty CONSTANT)
    Q_PROPERTY(QObject* newKeloStyle READ keloStyle NOTIFY keloStyleChanged)
    Q_PROPERTY(QObject* brandedImgs READ brandedImages NOTIFY keloStyleChanged)
    Q_PROPERTY(QObject* flippedImages READ flippedImages CONSTANT)
    Q_PROPERTY(QObject* qmlHelper READ qmlHelper CONSTANT)
    Q_PROPERTY(QObject* textFieldActionsHandler READ textFieldActionsHandler CONSTANT)
    Q_PROPERTY(bool altPressed READ altPressed WRITE setAltPressed NOTIFY altPressedChanged)
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ menuModel NOTIFY menuModelChanged)
public:
    explicit Window(bool alwaysOnTop = false, bool registerShortcuts = true, QWindow* parent = nullptr);
    ~Window() override;

    // Loads the window's document into the window's own context; false (errors logged) when the
    // document cannot be loaded. With resizeToRoot the window takes the root item's size.
    bool loadQML(const QString& url, bool resizeToRoot);
    bool loadQML(const QUrl& url, bool resizeToRoot) { return loadQML(url.toString(), resizeToRoot); }

    // A context property of this window's document only; nothing once the context is gone.
    void setContextProperty(const QString& name, QObject* value);
    // The context objects that documents shown in more than one kind of window read. Every
    // window publishes each as null, and the window that has one replaces it, so a document
    // finds every name it reads and tells an absent object by null.
    static const QStringList& sharedContextObjectNames();
    // A window-local image provider; removed from the engine when the window goes.
    void addImageProvider(const QString& id, QQmlImageProviderBase* provider);
    // Stores the handler; null creates one owned by the window. Returns the handler in use.
    Utils::TextFieldActionsHandler* setTextFieldActionsHandler(Utils::TextFieldActionsHandler* handler);
    // Runs functor's slot "exec" (queued) when the key sequence is pressed in the window; the key
    // still reaches QML. A sequence already registered keeps its first functor.
    void addShortcut(const QKeySequence& shortcut, QObject* functor);

    // Shows, raises and activates; with force also brings the window in front of another
    // program's window.
    void doShowAndActivate(bool force);
    void foreground();
    void setForeground();

    virtual void setWindowTitle(const QString& title);
    virtual QString windowTitle() const;

    bool isAlwaysOnTop() const { return m_AlwaysOnTop; }
    // Whether the window was asked for the application's Quit, Sign out and Help keys.
    bool hasApplicationShortcuts() const { return m_ApplicationShortcuts; }
    bool isFullscreen() const { return m_IsFullscreen; }
    bool isMaximized() const { return windowState() == Qt::WindowMaximized; }
    QString languageChangeProperty() const { return QString(); }
    QObject* rootWindow() { return this; }
    QObject* rootObjectProperty() const;
    QObject* keloStyle() const;
    QObject* brandedImages() const;
    QObject* flippedImages() const;
    QObject* qmlHelper() const;
    QObject* textFieldActionsHandler() const;
    bool altPressed() const { return m_AltPressed; }
    void setAltPressed(bool pressed);
    Utils::Menu::MenuModel* menuModel() const;

    void connectMenuClosingSignals();

    // The mouse pointer in the window's coordinates (a refused tab drag slides back from there).
    Q_INVOKABLE QPointF pointerPosition() const;
    // The window's QML popup menu of `menuModel` closed: that model goes when the window made it,
    // and with it a menu given for deletion, so the next menu opens after the previous one is gone.
    Q_INVOKABLE void releaseClosedMenu(QObject* menuModel);
    Q_INVOKABLE void notifyAccessibility(QObject* obj);
    Q_INVOKABLE QSize boundSizeToLimit(QSize original, QSize limit);
    Q_INVOKABLE QString elideToFitWithOtherText(const QString& textToElide, const QFont& font, int elideMode,
        const QString& otherText, const QFont& otherFont, int totalWidth);
    // Hides the window's hover card of a contact; a window without one has nothing to hide.
    Q_INVOKABLE virtual void hideContactMouseOver() { }

    // The stay-on-top switch of one native window; true when it was applied.
    static bool setWindowTopMost(WId hwnd, bool onTop);

signals:
    void isFullscreenChanged(bool fullscreen);
    void sizeChanged();
    void languageChanged();
    void alwaysOnTopChanged(bool alwaysOnTop);
    void menuBarFocusOut(Qt::FocusReason reason = Qt::OtherFocusReason);
    void altPressedChanged();
    void ncAreaClicked();
    void keloStyleChanged();
    void menuModelChanged();
    void openQmlMenu(QPoint pos);
    void leaveEvent();
    void closing();
    void windowScreenChanged();

public slots:
    void aboutToOpenMenu();
    void openMenu(QMenu* menu, QPoint pos, bool deleteOnClose, Utils::Menu::MenuModel* menuModel);
    virtual void showAndActivate();
    virtual bool setAlwaysOnTop(bool onTop);
    void setFullscreen(bool set);
    void setMinMaxSizes();
    int calcTextWidth(const QString& text, const QFont& font);
    void onActiveChanged();
    virtual bool onDesktopVisibleChanged(bool desktopVisible);
    void onNCAreaClicked(WId id);
    void changeFullScreenState();
    void onWindowStateChanged(Qt::WindowState windowState);
    void closeCurrentMenu();
    void disconnectMenuClosingSignals();
    void onSceneGraphError(QQuickWindow::SceneGraphError error, const QString& message);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    // Whether a close request may close (and delete) the window.
    virtual bool canClose();
    // The size limits that setMinMaxSizes applies; no minimum and the largest size by default.
    virtual QSize minimumWindowSize();
    virtual QSize maximumWindowSize();

private:
    void publishSharedContextObjects();
    void registerApplicationShortcuts();
    void connectSignals();

    QPointer<QQmlContext> m_Context;
    QStringList m_ImageProviders;
    QPointer<QMenu> m_CurrentMenu;
    QPointer<Utils::Menu::MenuModel> m_MenuModel;
    Utils::TextFieldActionsHandler* m_TextFieldActionsHandler = nullptr;
    QML::QmlHelper* m_QmlHelper = nullptr;
    bool m_AlwaysOnTop;
    bool m_ApplicationShortcuts = false;
    bool m_FirstExpose = true;
    bool m_IsFullscreen = false;
    QMap<QKeySequence, QPointer<QObject>> m_Sequences;
    bool m_AltPressed = false;
    QTimer m_FullScreenTimer;
    Qt::WindowState m_StateBeforeFullscreen = Qt::WindowNoState;
    QList<QMetaObject::Connection> m_MenuClosingConnections;

    static QPointer<QMenu> s_LastMenu;
};

} // namespace QML
