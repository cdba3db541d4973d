/*
 * Shows the availability requests held in a model, in a window that sizes itself to the number of
 * rows and hides when none are left. Changes in the model drive it: added or removed rows refit
 * the window and show or hide it, while answering a request only calls the contact and leaves the
 * window to follow the model. Each showing first checks whether a screen is being shared, so that
 * requests stay off a shared main window screen. One window serves all requests and is kept when
 * closed.
 */
#include "libqml/components/presence_request_dialog.h"

#include "Utils/app_logging.h"
#include "Utils/shared_screen_state.h"
#include "application.h"
#include "libqml/components/main_window.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace QML {

namespace {
const char* const DocumentUrl = "qrc:/windows/PresenceRequestDialog/PresenceRequestDialog.qml";
} // namespace

PresenceRequestDialog::PresenceRequestDialog(
    Zelcor::Sessions::SessionManagerBase* /*session*/, QAbstractItemModel* model, bool alwaysOnTop)
    : Window(alwaysOnTop, true, nullptr)
    , m_Model(model)
{
    setObjectName(QStringLiteral("presenceRequestDialog"));
    setTitle(tr("Availability Request"));
    if (m_Model) {
        CHECKED_CONNECT(
            m_Model.data(), &QAbstractItemModel::rowsInserted, this, &PresenceRequestDialog::modelDataChanged);
        CHECKED_CONNECT(
            m_Model.data(), &QAbstractItemModel::rowsRemoved, this, &PresenceRequestDialog::modelDataChanged);
        CHECKED_CONNECT(m_Model.data(), &QAbstractItemModel::dataChanged, this, &PresenceRequestDialog::onDataChanged);
    } else {
        LOG_DEBUG << "The session keeps no availability requests";
    }
    CHECKED_CONNECT(this, &QQuickWindow::activeChanged, this, &Window::onActiveChanged);
    loadQML(QString::fromLatin1(DocumentUrl), true);
    // Requests that came before the window (with the roster at sign-in) are shown too, without
    // taking the focus from the window the user signed in to.
    if (m_Model && m_Model->rowCount() > 0)
        QTimer::singleShot(0, this, &PresenceRequestDialog::showWaitingRequests);
}

// Only stores the height and announces it; the window takes it up at the next fitToRows.
void PresenceRequestDialog::setItemHeight(int height)
{
    if (height == m_ItemHeight)
        return;
    m_ItemHeight = height;
    emit itemHeightChanged();
}

void PresenceRequestDialog::setHeightExtraSpacing(int spacing)
{
    if (spacing == m_HeightExtraSpacing)
        return;
    m_HeightExtraSpacing = spacing;
    emit heightExtraSpacingChanged();
}

void PresenceRequestDialog::showWaitingRequests()
{
    // Checked again because the requests may have gone between the timer's start and this call.
    if (!m_Model || m_Model->rowCount() == 0)
        return;
    fitToRows();
    if (placeForShowing() == Utils::MainWindowScreenShared)
        return;
    // Noted before show(), which may move the focus here; afterwards it could no longer be told
    // which window to give it back to.
    QWindow* focused = QGuiApplication::focusWindow();
    show();
    if (focused && focused != this)
        focused->requestActivate();
}

void PresenceRequestDialog::showAndActivate()
{
    // A shared screen must not show the user's requests; on another screen they may show quietly.
    switch (placeForShowing()) {
    case Utils::OtherScreenShared:
        show();
        break;
    case Utils::MainWindowScreenShared:
        hide();
        break;
    default:
        Window::showAndActivate();
    }
}

// Does more than its result suggests: it also renews the on-top state and, for a hidden window,
// the position. A visible window is not moved, so it stays where the user put it. Call fitToRows
// first, as centring uses the current height.
int PresenceRequestDialog::placeForShowing()
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    Application* app = Application::current();
    setAlwaysOnTop(settings.value(Zelcor::Setting::Keys::StayOnTop, false).toBool() || (app && app->isAlwaysOnTop()));

    if (!isVisible()) {
        QWindow* mainWindow = app ? app->getMainWindow().data() : nullptr;
        if (QScreen* screen = mainWindow ? mainWindow->screen() : nullptr) {
            setScreen(screen);
            // An available area of 1920 x 1040 at the origin has its centre at 959, 519; a window
            // of 400 x 300 then goes to 759, 369.
            setPosition(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        } else {
            setPosition(0, 0);
        }
    }
    return Utils::getSharedScreenState();
}

void PresenceRequestDialog::add(QObject* contact)
{
    auto* requester = qobject_cast<Zelcor::Contacts::IContact*>(contact);
    if (!requester)
        return;
    // The core drops the request from the model once it is answered.
    requester->acceptRequest();
    requester->subscribe();
}

void PresenceRequestDialog::decline(QObject* contact)
{
    if (auto* requester = qobject_cast<Zelcor::Contacts::IContact*>(contact))
        requester->rejectRequest();
}

// Runs for removed rows as well, so after one of several requests is answered the window shrinks
// and is shown again for the rest.
void PresenceRequestDialog::modelDataChanged()
{
    if (!m_Model)
        return;
    if (m_Model->rowCount() == 0) {
        hide();
        return;
    }
    fitToRows();
    showAndActivate();
}

// Changed details can alter the size needed but are no reason to bring up a window the user has
// closed.
void PresenceRequestDialog::onDataChanged()
{
    if (m_Model && m_Model->rowCount() > 0)
        fitToRows();
}

// Three rows of 60 with a spacing of 20 give a height of 200. The model is used unchecked, so
// callers test it first.
void PresenceRequestDialog::fitToRows()
{
    resize(width(), m_Model->rowCount() * m_ItemHeight + m_HeightExtraSpacing);
}

bool PresenceRequestDialog::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        setTitle(tr("Availability Request"));
        break;
    case QEvent::Close:
        // Kept for the next request: closing only hides it.
        hide();
        // Refuses the close, and returning at once keeps the base from acting on it.
        event->ignore();
        return true;
    default:
        break;
    }
    return Window::event(event);
}

} // namespace QML
