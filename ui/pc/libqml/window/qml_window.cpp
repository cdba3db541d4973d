/*
 * Hosts one QML document in a window of its own, with a context whose context object is the window
 * itself. The constructor sets up shortcuts, settings and signal connections; loadQML then fills
 * in the shared names and creates the document, so whatever the document needs at creation must be
 * set before that call. Key presses pass through the window's own event filter, which looks up a
 * functor and queues its call. An accepted close ends in deleteLater, so the window must live on
 * the heap.
 */
#include "libqml/window/qml_window.h"
#include "libqml/items/quick_accessibility_factory.h"

#include "Providers/branded_image_provider.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "Utils/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/qml_helper.h"
#include "libqml/utils/style.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/native_event_observer.h"

#include <QAccessible>
#include <QAction>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

namespace QML {

// One menu for all windows; the guarded pointer turns null when the menu is destroyed, so no
// window keeps a dangling one.
QPointer<QMenu> Window::s_LastMenu;

Window::Window(bool alwaysOnTop, bool registerShortcuts, QWindow* parent)
    : Utils::QmlHelpInterface(parent)
    , m_AlwaysOnTop(alwaysOnTop)
    , m_ApplicationShortcuts(registerShortcuts)
{
    // The program's accessible items and windows (libqml/items/quick_accessibility_factory.h).
    installQuickAccessibility();
    if (!Utils::SharedQmlEngineHelper::getSharedQmlEngine())
        LOG_ERROR << "No shared QML engine; the window uses an engine of its own";
    // The root context belongs to the engine and is common to its views. A child context keeps
    // this window's names and context object out of the other windows. It has no QObject parent,
    // so the destructor has to delete it.
    m_Context = new QQmlContext(rootContext());
    m_QmlHelper = new QML::QmlHelper(this);
    // The window filters its own events, so eventFilter sees a key press before event() does.
    installEventFilter(this);

    if (registerShortcuts)
        registerApplicationShortcuts();
    // Comes after the application shortcuts: addShortcut refuses a sequence already taken, so on a
    // clash the earlier one stays.
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sCloseWindow),
        new Utils::Functor([this]() { close(); }, this));

    bool onTop = alwaysOnTop;
    // The saved setting can only add the flag; a window constructed with alwaysOnTop stays on top
    // whatever the setting says.
    if (!onTop) {
        const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        onTop = settings.value(Zelcor::Setting::Keys::StayOnTop, false).toBool();
    }
    if (onTop)
        setAlwaysOnTop(true);

    setIcon(QGuiApplication::windowIcon());
    setResizeMode(QQuickView::SizeRootObjectToView);
    m_Context->setContextObject(this);
    // Deferred to the event loop, when the constructors of derived classes have finished too.
    QTimer::singleShot(0, this, &Window::setMinMaxSizes);
    connectSignals();

    // Starting the timer again within the 200 ms restarts the wait, so a burst of starts ends in
    // one changeFullScreenState.
    m_FullScreenTimer.setSingleShot(true);
    m_FullScreenTimer.setInterval(200);
    CHECKED_CONNECT(&m_FullScreenTimer, &QTimer::timeout, this, &Window::changeFullScreenState);
}

Window::~Window()
{
    // The derived part is already destroyed here, so receivers can rely only on what Window itself
    // still holds.
    emit closing();
    closeCurrentMenu();
    // The engine may be shared and outlive this window, and would otherwise keep the providers
    // under these ids.
    if (QQmlEngine* qmlEngine = engine()) {
        for (const QString& id : qAsConst(m_ImageProviders))
            qmlEngine->removeImageProvider(id);
    }
    // The document is a child of the window and is destroyed after this body. Deferring the
    // deletion keeps the context alive until its objects are gone.
    if (m_Context)
        m_Context->deleteLater();
}

void Window::registerApplicationShortcuts()
{
    Application* app = Application::current();
    Providers::MenuActionProvider* provider = app ? app->getMenuActionProvider() : nullptr;
    if (!provider) {
        LOG_DEBUG << "No menu actions yet; the window has no Quit, Sign out and Help shortcuts";
        return;
    }
    using Shortcuts = Utils::KeyboardShortcuts;
    const QList<QPair<Providers::MenuActionId, Shortcuts::Shortcut>> pairs = {
        { Providers::MenuActionId::ActionQuit, Shortcuts::sQuit },
        { Providers::MenuActionId::ActionSignOut, Shortcuts::sSignOut },
        { Providers::MenuActionId::ActionHelp, Shortcuts::sHelp },
    };
    for (const auto& pair : pairs) {
        // The guarded pointer is captured by the functor. An action that is missing, or destroyed
        // later, leaves a shortcut that does nothing.
        QPointer<QAction> action = provider->getAction(pair.first);
        addShortcut(Shortcuts::getShortcut(pair.second),
            new Utils::Functor(
                [action]() {
                    if (action)
                        action->activate(QAction::Trigger);
                },
                this));
    }
}

void Window::connectSignals()
{
    CHECKED_CONNECT(QML::Style::instance(), &QML::Style::colorsChanged, this, &Window::keloStyleChanged);
    // Tied to the screen the window has at construction; a move to another one arrives through
    // screenChanged below.
    if (QScreen* current = screen())
        CHECKED_CONNECT(current, &QScreen::availableGeometryChanged, this, &Window::setMinMaxSizes);
    CHECKED_CONNECT(this, &QQuickWindow::sceneGraphError, this, &Window::onSceneGraphError);
    auto* guiApplication = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    CHECKED_CONNECT(guiApplication, &QGuiApplication::screenAdded, this, &Window::windowScreenChanged);
    CHECKED_CONNECT(guiApplication, &QGuiApplication::screenRemoved, this, &Window::windowScreenChanged);
    CHECKED_CONNECT(this, &QWindow::screenChanged, this, &Window::windowScreenChanged);
    CHECKED_CONNECT(this, &QWindow::screenChanged, this, &Window::setMinMaxSizes);
    CHECKED_CONNECT(this, &Window::isFullscreenChanged, this, &Window::setMinMaxSizes);
    CHECKED_CONNECT(this, &QWindow::windowStateChanged, this, &Window::onWindowStateChanged);
    Application* app = Application::current();
    if (Zelcor::Utils::NativeEventObserver* observer = app ? app->getNativeEventObserver() : nullptr) {
        CHECKED_CONNECT(
            observer, &Zelcor::Utils::NativeEventObserver::windowNCAreaClicked, this, &Window::onNCAreaClicked);
    }
}

// Returns false when the document cannot be compiled or created, and deletes the component at once
// instead of leaving it to the window's end. With resizeToRoot false the window keeps its size and
// limits.
bool Window::loadQML(const QString& url, bool resizeToRoot)
{
    auto* component = new QQmlComponent(engine(), QUrl::fromUserInput(url), this);
    if (component->isError()) {
        LOG_ERROR << component->errorString();
        for (const QQmlError& error : component->errors())
            LOG_ERROR << error.toString();
        delete component;
        return false;
    }
    if (m_Context)
        publishSharedContextObjects();
    // create needs a ready component: one still loading, as from a network address, gives null and
    // counts as a failed load.
    QObject* object = component->create(m_Context ? m_Context.data() : nullptr);
    if (!object) {
        // A document that cannot be built is a failed load, not an empty window.
        for (const QQmlError& error : component->errors())
            LOG_ERROR << error.toString();
        delete component;
        return false;
    }
    // The QObject parent ties the document's lifetime to the window; setContent makes it the root
    // object of the view.
    object->setParent(this);
    setContent(QUrl::fromUserInput(url), component, object);
    if (!resizeToRoot)
        return true;
    ASSERT_RETURN_VALUE(rootObject(), false);

    QSize size(int(rootObject()->width()), int(rootObject()->height()));
    // A root of 300x200 with a minimum of 400x100 gives 400x200. A root with no width or no height
    // takes the minimum as a whole.
    const QSize minimum = minimumWindowSize();
    if (size.isEmpty())
        size = minimum;
    else
        size = size.expandedTo(minimum);
    resize(size);
    setMinMaxSizes();
    return true;
}

// Names that publishSharedContextObjects defines as null where they are unset, so a binding can
// test for null instead of failing with a ReferenceError.
const QStringList& Window::sharedContextObjectNames()
{
    static const QStringList names
        = { QStringLiteral("menuHandler"), QStringLiteral("menuBarHandler"), QStringLiteral("activeSelectionHandler"),
              QStringLiteral("commsDragDropHandler"), QStringLiteral("badgeHandler") };
    return names;
}

// Before each document: by then the window is whole, so a name it has already (published, or a
// property of its own such as the team telephony window's menuHandler, which a context property
// would hide) is seen and kept.
void Window::publishSharedContextObjects()
{
    for (const QString& name : sharedContextObjectNames()) {
        if (!m_Context->contextProperty(name).isValid())
            m_Context->setContextProperty(name, nullptr);
    }
}

// Set before loadQML, the value is there when the document's bindings are first evaluated.
void Window::setContextProperty(const QString& name, QObject* value)
{
    if (m_Context)
        m_Context->setContextProperty(name, value);
}

// The engine takes ownership of the provider. Ids are common to all users of the engine, so an id
// must not be used by two windows: destroying one removes the provider under it for both.
void Window::addImageProvider(const QString& id, QQmlImageProviderBase* provider)
{
    if (QQmlEngine* qmlEngine = engine()) {
        qmlEngine->addImageProvider(id, provider);
        m_ImageProviders.append(id);
    }
}

// Null asks for a default handler made for this window. A handler replaced here is not deleted.
Utils::TextFieldActionsHandler* Window::setTextFieldActionsHandler(Utils::TextFieldActionsHandler* handler)
{
    m_TextFieldActionsHandler = handler ? handler : new Utils::TextFieldActionsHandler(this);
    return m_TextFieldActionsHandler;
}

// The first functor for a sequence stays. It needs an invokable "exec" without arguments, since
// eventFilter calls it by name.
void Window::addShortcut(const QKeySequence& shortcut, QObject* functor)
{
    if (m_Sequences.contains(shortcut)) {
        LOG_ERROR << "condition: ( !m_Sequences.contains( shortcut ) ) failed";
        return;
    }
    m_Sequences.insert(shortcut, functor);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Key and modifiers combine into the number a one-key sequence holds: Ctrl+Q is 0x51 |
        // 0x04000000 = 0x04000051.
        const QKeySequence sequence(keyEvent->key() | int(keyEvent->modifiers()));
        const QPointer<QObject> functor = m_Sequences.value(sequence);
        // Queued, so that a functor which closes the window runs after the key press has been
        // delivered. The press is not consumed and still reaches the document.
        if (functor && !QMetaObject::invokeMethod(functor.data(), "exec", Qt::QueuedConnection))
            LOG_ERROR << "QMetaObject::invokeMethod( functor, \"exec\", Qt::QueuedConnection )"
                      << " failed";
    }
    return QObject::eventFilter(watched, event);
}

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::WindowStateChange:
        closeCurrentMenu();
        break;
    case QEvent::Leave:
        emit leaveEvent();
        break;
    case QEvent::Close:
        // canClose decides before anything is torn down. deleteLater leaves the window alive for
        // the rest of this event, including the base class call below.
        if (canClose()) {
            event->accept();
            deleteLater();
        } else {
            event->ignore();
        }
        break;
    case QEvent::LanguageChange:
        emit languageChanged();
        event->accept();
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

void Window::exposeEvent(QExposeEvent* event)
{
    // An expose event also arrives when a window becomes hidden; the isExposed check saves the
    // one-time step for a real showing.
    if (m_FirstExpose && isExposed()) {
        m_FirstExpose = false;
        // One pixel down and back: makes the window system lay the first frame out again.
        QTimer::singleShot(0, this, [this]() {
            const QPoint position = this->position();
            setPosition(position.x(), position.y() + 1);
            setPosition(position);
        });
    }
    QQuickView::exposeEvent(event);
}

void Window::resizeEvent(QResizeEvent* event)
{
    // The base class resizes the root object first, so receivers of sizeChanged find the document
    // at its new size.
    QQuickView::resizeEvent(event);
    emit sizeChanged();
}

void Window::focusOutEvent(QFocusEvent* event)
{
    QQuickView::focusOutEvent(event);
    // A popup taking the focus, such as a menu, does not count as leaving the menu bar. Other
    // reasons are all passed on as OtherFocusReason.
    if (event->reason() != Qt::PopupFocusReason)
        emit menuBarFocusOut(Qt::OtherFocusReason);
}

void Window::mousePressEvent(QMouseEvent* event)
{
    // The document handles the press first; the menu bar is told afterwards.
    QQuickView::mousePressEvent(event);
    emit menuBarFocusOut(Qt::MouseFocusReason);
}

void Window::setWindowTitle(const QString& title)
{
    setTitle(title);
}

QString Window::windowTitle() const
{
    return title();
}

void Window::showAndActivate()
{
    doShowAndActivate(false);
}

// By default every close request is granted; event() asks here before it schedules the deletion.
bool Window::canClose()
{
    return true;
}

QSize Window::minimumWindowSize()
{
    // An invalid size, -1x-1, means no minimum: expandedTo in loadQML then leaves the document's
    // size as it is.
    return QSize();
}

QSize Window::maximumWindowSize()
{
    // The largest size a window may have.
    return QSize(16777215, 16777215);
}

QObject* Window::rootObjectProperty() const
{
    return rootObject();
}

QObject* Window::keloStyle() const
{
    return QML::Style::instance();
}

QObject* Window::brandedImages() const
{
    return dynamic_cast<QObject*>(Providers::BrandedImageProvider::instance());
}

QObject* Window::flippedImages() const
{
    // The flipped-image provider stands on the engine while a session is open.
    QQmlEngine* qmlEngine = engine();
    // The engine returns the provider's base type; dynamic_cast reaches the QObject part, and
    // gives null when no provider is registered.
    return qmlEngine ? dynamic_cast<QObject*>(qmlEngine->imageProvider(QStringLiteral("flipped"))) : nullptr;
}

QObject* Window::qmlHelper() const
{
    return m_QmlHelper;
}

QObject* Window::textFieldActionsHandler() const
{
    return m_TextFieldActionsHandler;
}

void Window::setAltPressed(bool pressed)
{
    // Without this check, repeated calls with the same value would re-evaluate the bindings each
    // time.
    if (pressed == m_AltPressed)
        return;
    m_AltPressed = pressed;
    emit altPressedChanged();
}

Utils::Menu::MenuModel* Window::menuModel() const
{
    return m_MenuModel.data();
}

int Window::calcTextWidth(const QString& text, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QSize Window::boundSizeToLimit(QSize original, QSize limit)
{
    // Scales up as well as down: within 100x100, both 400x200 and 40x20 become 100x50.
    return original.scaled(limit, Qt::KeepAspectRatio);
}

QString Window::elideToFitWithOtherText(const QString& textToElide, const QFont& font, int elideMode,
    const QString& otherText, const QFont& otherFont, int totalWidth)
{
    // The other text is never shortened: of a total of 200, one 80 wide leaves 120 for
    // textToElide.
    const int available = totalWidth - QFontMetrics(otherFont).horizontalAdvance(otherText);
    return QFontMetrics(font).elidedText(textToElide, Qt::TextElideMode(elideMode), available);
}

QPointF Window::pointerPosition() const
{
    // Relative to the window's content, so negative when the pointer is to the left of it or above
    // it.
    return mapFromGlobal(QCursor::pos());
}

void Window::notifyAccessibility(QObject* obj)
{
    // Without an active accessibility client nobody would receive the events, so none are built.
    if (!obj || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(obj, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent nameChanged(obj, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

void Window::onNCAreaClicked(WId id)
{
    // The observer's signal carries a window id; clicks on the frames of other windows are dropped
    // here.
    if (id == winId())
        emit ncAreaClicked();
}

// Having a receiver for sceneGraphError also keeps Qt Quick from ending the program on its own.
// Only a missing rendering context is passed on to the application; other errors end with the log
// record.
void Window::onSceneGraphError(QQuickWindow::SceneGraphError error, const QString& message)
{
    LOG_ERROR << "Error rendering window content: " << message;
    if (error != QQuickWindow::ContextNotAvailable)
        return;
    Application* app = Application::current();
    // Called by name, so handleSceneGraphError must stay invokable and take no arguments;
    // otherwise the call fails and is logged.
    if (!app || !QMetaObject::invokeMethod(app, "handleSceneGraphError"))
        LOG_ERROR << "The application cannot handle the missing rendering context";
}

} // namespace QML
