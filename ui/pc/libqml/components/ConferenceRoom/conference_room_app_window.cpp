/*
 * Runs the meeting-room console, a full-screen window that offers the session's controllers,
 * contacts, calendar, search and error texts to its QML document as properties with change
 * signals. setSessionManager stores the session and then builds and connects what hangs on it.
 * setProvidersFactory adds the call actions and should follow it, because the room's session
 * actions are made only if the session's controller exists by then. User input enters through
 * event(), whose signals drive both the cursor hider and the screensaver handler. Closing is
 * refused while a call is current.
 */
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"

#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"

#include "Models/conf_room_error_info_model.h"
#include "Providers/provider_factory.h"
#include "Utils/ConferenceRoom/calendar_words.h"
#include "Utils/ConferenceRoom/idle_cursor_hider.h"
#include "Utils/ConferenceRoom/room_session_actions.h"
#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "i18n.h"
#include "libqml/components/call_debug_window.h"
#include "libqml/utils/style.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/conference_room_comms_session_controller.h"
#include "zelcor/services/calendar_manager.h"
#include "zelcor/utils/branding_handler.h"
#include "zelcor/utils/google_analytics_helper.h"
#include "zelcor/utils/screensaver_handler.h"
#include "zelcor/version_update_control/version_update_handler.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace QML {

namespace {

// The search type of the directory search (web-services directory) and the item model value
// of its results.
constexpr int directorySearchType = 1;
constexpr int searchResultsModel = 192;
// The configuration ids naming the branding resources: background, logo, about text, colours.
constexpr int brandingBackgroundId = 481;
constexpr int brandingLogoId = 477;
constexpr int brandingAboutTextId = 478;
constexpr int brandingColorsId = 479;
// roomPhoneNumber() gives an empty text for a contact with this number type.
constexpr int numberKindWithoutCallAddress = 2;

} // namespace

ConferenceRoomAppWindow::ConferenceRoomAppWindow(
    bool validConfiguration, bool calendarConfigurationValid, QWindow* parent)
    : Window(false, true, parent)
    , m_CalendarIntegrationEnabled(calendarConfigurationValid)
    , m_ValidConfiguration(validConfiguration)
    , m_CursorHider(new Utils::IdleCursorHider(this))
    , m_SizeHelper(new Utils::ConferenceRoomSizeHelper(screen(), this))
    , m_BrandingHandler(new Zelcor::Utils::BrandingHandler(false, this))
{
    // What a screen reader and the desktop call the console, as the desktop client's main window.
    setTitle(QCoreApplication::applicationName());
    // Connected before the load below, so a path announced while the existing file is loaded still
    // reaches the style.
    CHECKED_CONNECT(m_BrandingHandler, &Zelcor::Utils::BrandingHandler::colorsCsvFilePathChanged,
        QML::Style::instance(), &QML::Style::colorsCsvFilePathChanged);
    m_BrandingHandler->loadExistingColorsCsvFile();

    // event() emits these three signals. Key presses have their own slot in the hider, while mouse
    // presses and moves share one.
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::keyPressed, m_CursorHider, &Utils::IdleCursorHider::keyPressed);
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::mousePressed, m_CursorHider, &Utils::IdleCursorHider::mouseInput);
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::mouseMoved, m_CursorHider, &Utils::IdleCursorHider::mouseInput);
    addShortcuts();
}

ConferenceRoomAppWindow::~ConferenceRoomAppWindow()
{
    // The console can go while the pointer is hidden, so the pointer is given back first.
    m_CursorHider->restoreCursor();
    if (m_CallDebugInfoWindow)
        m_CallDebugInfoWindow->close();
    // The dialog was created without a parent, so no other object deletes it along with this
    // window. If it was never opened, the pointer is null and nothing happens.
    delete m_LogsUploaderDialog.data();
}

// Registering in the constructor, before there is a session, is enough: both handlers look up the
// session when the keys are pressed and cope with its absence.
void ConferenceRoomAppWindow::addShortcuts()
{
    using Shortcuts = Utils::KeyboardShortcuts;
    addShortcut(Shortcuts::getShortcut(Shortcuts::sShowCallDebugInfoWindow),
        new Utils::Functor([this] { showCallDebugInfoWindow(); }, this));
    addShortcut(
        Shortcuts::getShortcut(Shortcuts::sUploadLogs), new Utils::Functor([this] { showLogsUploadDialog(); }, this));
}

void ConferenceRoomAppWindow::initialize()
{
    // Has to be known before the document loads, so that its first bindings can resolve the name.
    setContextProperty(QStringLiteral("sizeHelper"), m_SizeHelper);
    LOG_INFO << "Loading the meeting-room console";
    // A failed load is only logged; the window is still sized and shown.
    if (!loadQML(QStringLiteral("qrc:/windows/ConferenceRoom/ConferenceRoomApp.qml"), false))
        LOG_ERROR << "The meeting-room console's document did not load";
    // Without a window manager the full-screen request changes nothing: the console covers its
    // screen itself as well.
    if (QScreen* shown = screen())
        setGeometry(shown->geometry());
    showFullScreen();
}

// ---- the session

void ConferenceRoomAppWindow::setSessionManager(Zelcor::Sessions::SessionManagerBase* manager)
{
    // Going on with the same manager would make the connections below a second time, and each
    // signal would then arrive twice.
    if (manager == m_SessionManager)
        return;
    m_SessionManager = manager;
    // Null only drops the session. The steps below need a real one.
    if (!manager)
        return;
    CHECKED_CONNECT(manager, &Zelcor::Sessions::SessionManagerBase::reconnectionStateChanged, this,
        &ConferenceRoomAppWindow::cbReconnectionStateChanged);
    emit commsSessionControllerChanged(commsSessionController());
    // This and the following steps work on m_SessionManager, several of them without testing it,
    // so they must stay behind the assignment and the null test above.
    createDialpadContact();
    createContactSearch();
    collectTranslations();
    connectOwnContact();
    connectCalendar();
    m_ErrorInfoModel = new Models::ConfRoomErrorInfoModel(manager, true, this);
    // The getter returns the member, so the signal waits until the new model is stored.
    emit errorInfoModelChanged();
    connectScreensaver();
    applyBranding();
}

void ConferenceRoomAppWindow::createDialpadContact()
{
    const auto contacts = m_SessionManager->contactsManager();
    if (!contacts)
        return;
    Zelcor::Contacts::ContactPtr contact = contacts->createContact(-1);
    // Without a contact, or with the one already in use, nothing changes and nothing is announced.
    if (!contact || contact == m_DialpadContact)
        return;
    // The dial pad's contact is only ever an address to call.
    contact->setAddressOnly(true);
    m_DialpadContact = contact;
    emit contactForDialpadChanged(m_DialpadContact.data());
}

void ConferenceRoomAppWindow::createContactSearch()
{
    // The search is tied to this session's controller and configuration, so a new session needs a
    // new one.
    m_ContactSearch = Utils::Search::SearchManager::createSearch(m_SessionManager, m_SessionManager->searchController(),
        directorySearchType, m_SessionManager->config(), nullptr, this);
    emit contactSearchChanged(contactSearch());
    // The result model belongs to the search. Replacing the search replaces the model too, and the
    // view has to be told of both.
    emit contactSearchModelChanged(contactSearchModel());
}

void ConferenceRoomAppWindow::collectTranslations()
{
    ASSERT_RETURN(m_SessionManager);
    Zelcor::Services::CalendarManager* calendar = calendarManager();
    if (!calendar)
        return;
    // Words are gathered for the codes of the whole language table, not just for the language in
    // use. The class name goes along because tr() files this window's texts under it.
    const Utils::ConferenceRoom::CalendarWords words
        = Utils::ConferenceRoom::collectCalendarWords(I18N::languageNames().keys(), metaObject()->className());
    calendar->setTranslations(words.myRoom, words.room, words.keywords);
}

void ConferenceRoomAppWindow::connectOwnContact()
{
    Zelcor::Contacts::IContact* own = ownContact();
    if (!own)
        return;
    CHECKED_CONNECT(own, &Zelcor::Contacts::IContact::nameChanged, this, &ConferenceRoomAppWindow::roomNameChanged);
    CHECKED_CONNECT(own, &Zelcor::Contacts::IContact::modified, this, &ConferenceRoomAppWindow::roomPhoneNumberChanged);
    // The contact may have had its name and number before the connections were made, so both are
    // announced once by hand.
    emit roomNameChanged();
    emit roomPhoneNumberChanged();
}

void ConferenceRoomAppWindow::connectCalendar()
{
    Zelcor::Services::CalendarManager* calendar = calendarManager();
    if (!calendar)
        return;
    CHECKED_CONNECT(calendar, &Zelcor::Services::CalendarManager::isAuthenticatedChanged, this,
        &ConferenceRoomAppWindow::calendarAuthenticationFailedChanged);
    // Sent once without a change, so that the view reads the state and the events of the calendar
    // it has just been given.
    emit calendarAuthenticationFailedChanged();
    emit calendarEventModelChanged();
}

void ConferenceRoomAppWindow::connectScreensaver()
{
    Zelcor::Utils::ScreensaverHandler* screensaver = m_SessionManager->getScreensaverHandler();
    emit screensaverHandlerChanged(screensaver);
    using Handler = Zelcor::Utils::ScreensaverHandler;
    // The same three signals already feed the cursor hider; from here on a key or mouse event also
    // reaches the screensaver handler.
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::keyPressed, screensaver, &Handler::onInputEvent);
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::mousePressed, screensaver, &Handler::onInputEvent);
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::mouseMoved, screensaver, &Handler::onInputEvent);
    // The signal carries true when an update is announced and false once it is triggered or
    // cancelled, so the handler hears of both ends.
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::updateAvailable, screensaver, &Handler::onUpdateAvailableChanged);
}

void ConferenceRoomAppWindow::applyBranding()
{
    const Zelcor::Configuration::Config* config = m_SessionManager->config();
    if (!config)
        return;
    const QString background = config->value(brandingBackgroundId).toString();
    const QString logo = config->value(brandingLogoId).toString();
    const QString about = config->value(brandingAboutTextId).toString();
    const QString colors = config->value(brandingColorsId).toString();
    // With nothing configured the branding handler is left alone, and the colours loaded in the
    // constructor stay. A single value is enough to go on, and the empty ones are then passed as
    // well.
    if (background.isEmpty() && logo.isEmpty() && about.isEmpty() && colors.isEmpty())
        return;
    m_BrandingHandler->setClientResources(background, logo, about, colors);
    // The download takes no arguments, so the resources have to be set first.
    m_BrandingHandler->downloadResources();
}

void ConferenceRoomAppWindow::setProvidersFactory(Providers::Factory* factory)
{
    // Stored first, because commsSessionUiHelper() below reads the member and not the argument.
    m_ProvidersFactory = factory;
    QObject* helper = factory ? commsSessionUiHelper() : nullptr;
    emit commsSessionUiHelperChanged(helper);
    if (helper) {
        // The helper can go before this window does. The view is then handed null, so it doesn't
        // hold on to a deleted object.
        CHECKED_CONNECT(helper, &QObject::destroyed, this, [this] { emit commsSessionUiHelperChanged(nullptr); });
    }
    // A null factory takes the provider away too, and the signal below then reports null.
    m_ActionsProvider = factory ? factory->createActionsProvider(this, true, nullptr) : nullptr;
    // The dial pad offers only the two calls of the number typed.
    if (m_ActionsProvider)
        m_ActionsProvider->setAcceptedActions(
            { Zelcor::Actions::Action::Call, Zelcor::Actions::Action::VideoCall }, true);
    emit actionsProviderChanged(actionsProvider());

    // The previous actions go in any case, since they were built for the previous factory and
    // controller. New ones need both, so a factory set before the session leaves none.
    delete m_RoomSessionActions.data();
    auto* controller = m_SessionManager ? m_SessionManager->commsSessionController() : nullptr;
    if (factory && controller)
        m_RoomSessionActions = new Utils::RoomSessionActions(controller, factory, this);
}

// ---- properties

QString ConferenceRoomAppWindow::appVersion() const
{
    return QCoreApplication::applicationVersion();
}

Zelcor::Contacts::IContact* ConferenceRoomAppWindow::ownContact() const
{
    const auto contacts = m_SessionManager ? m_SessionManager->contactsManager() : nullptr;
    // Contact 0 is taken as the room's own. The result is null without a session or a contacts
    // manager, and callers have to test it.
    return contacts ? contacts->getContact(0).data() : nullptr;
}

QString ConferenceRoomAppWindow::roomName() const
{
    const Zelcor::Contacts::IContact* own = ownContact();
    if (!own)
        return QString();
    // A name that is only the account's identity says nothing about the room.
    const QString name = own->name();
    // A match with either identity is enough for an empty result. A contact named Blue Room with
    // other identities returns Blue Room.
    return name == own->jid() || name == own->sipAddress() ? QString() : name;
}

QString ConferenceRoomAppWindow::roomPhoneNumber() const
{
    const Zelcor::Contacts::IContact* own = ownContact();
    // No own contact and a number type of 2 give the same empty text, so the view needs only one
    // test.
    if (!own || own->numberType() == numberKindWithoutCallAddress)
        return QString();
    return own->callAddress();
}

QObject* ConferenceRoomAppWindow::commsSessionController() const
{
    return m_SessionManager ? m_SessionManager->commsSessionController() : nullptr;
}

QObject* ConferenceRoomAppWindow::commsSessionUiHelper() const
{
    return m_ProvidersFactory ? reinterpret_cast<QObject*>(m_ProvidersFactory->getCommunicationSessionUiHelper())
                              : nullptr;
}

QObject* ConferenceRoomAppWindow::actionsProvider() const
{
    return m_ActionsProvider.data();
}

QObject* ConferenceRoomAppWindow::brandingHandler() const
{
    return m_BrandingHandler;
}

Zelcor::Services::CalendarManager* ConferenceRoomAppWindow::calendarManager() const
{
    return m_SessionManager ? m_SessionManager->calendarManager() : nullptr;
}

QAbstractItemModel* ConferenceRoomAppWindow::calendarEventModel() const
{
    Zelcor::Services::CalendarManager* calendar = calendarManager();
    return calendar ? calendar->getCalendarEventModel() : nullptr;
}

bool ConferenceRoomAppWindow::calendarAuthenticationFailed() const
{
    Zelcor::Services::CalendarManager* calendar = calendarManager();
    // Without a calendar there is no failure to show, so the result is false. It is true only for
    // a calendar that exists and isn't authenticated.
    return calendar && !calendar->isCalendarAuthenticated();
}

QAbstractItemModel* ConferenceRoomAppWindow::contactSearchModel() const
{
    // The search can be missing, and so can its contacts model; either way the view gets null.
    Zelcor::Contacts::ContactsImpl* results = m_ContactSearch ? m_ContactSearch->getContactsModel() : nullptr;
    return results ? results->getModel(searchResultsModel) : nullptr;
}

QObject* ConferenceRoomAppWindow::contactSearch() const
{
    return m_ContactSearch.data();
}

QObject* ConferenceRoomAppWindow::focusObjectProperty() const
{
    // Asked anew on each read, because the focus moves without this window keeping track of it.
    return QGuiApplication::focusObject();
}

QAbstractItemModel* ConferenceRoomAppWindow::errorInfoModel() const
{
    return m_ErrorInfoModel.data();
}

QObject* ConferenceRoomAppWindow::screensaverHandler() const
{
    return m_SessionManager ? m_SessionManager->getScreensaverHandler() : nullptr;
}

// ---- errors and state

void ConferenceRoomAppWindow::onSessionError(Zelcor::Sessions::SessionManagerBase* session,
    Zelcor::Sessions::SessionManagerBase::State state, Zelcor::Sessions::SessionManagerBase::Error error)
{
    // Only the error value decides the text; session and state are there for the signature of the
    // signal.
    Q_UNUSED(session)
    Q_UNUSED(state)
    switch (int(error)) {
    // Value 0 takes the message away, so a session that recovers leaves no old text behind.
    case 0:
        m_SessionError.clear();
        break;
    case 1:
        //: ERROR
        m_SessionError = tr("Application is unable to connect to the server. Check your internet connection. If the "
                            "problem persists please contact your administrator.");
        break;
    case 2:
        //: ERROR
        m_SessionError = tr("Unable to sign in because of an authentication issue. Please contact your administrator.");
        break;
    // Values 3 and 4 share one text.
    case 3:
    case 4:
        //: ERROR
        m_SessionError = tr(
            "Connection to server failed. Try again later. If the problem persists please contact your administrator.");
        break;
    // The text is looked up under the context Application instead of this class. If no translation
    // is found, translate() returns the key expiredUserError itself.
    case 6:
        // The text of the translation files, shared with the desktop client's error box.
        //: DO NOT TRANSLATE
        m_SessionError = QCoreApplication::translate("Application", "expiredUserError");
        break;
    case 7:
        //: ERROR
        m_SessionError = tr("This device is not properly registered. Please contact your system administrator.");
        break;
    case 8:
        //: ERROR
        m_SessionError = tr("Configuration error, please contact your administrator.");
        break;
    default:
        // Other values (5, and those above 8) keep what is shown.
        break;
    }
    // Sent for unhandled values too, although the text is then the same as before.
    emit sessionErrorChanged();
}

void ConferenceRoomAppWindow::setAudioDeviceErrorMessage(const QString& message)
{
    if (message == m_AudioDeviceErrorMessage)
        return;
    m_AudioDeviceErrorMessage = message;
    emit audioDeviceErrorMessageChanged(message);
}

void ConferenceRoomAppWindow::cbReconnectionStateChanged(Zelcor::Sessions::SessionManagerBase*, bool reconnecting)
{
    // Only a real change passes, so repeated reports of the same state don't disturb the view.
    if (reconnecting == m_SessionOffline)
        return;
    m_SessionOffline = reconnecting;
    emit sessionOfflineChanged();
}

// ---- input and cursor

bool ConferenceRoomAppWindow::event(QEvent* event)
{
    // Only observed here: the signals go out first, then the base class gets the event, and its
    // answer is the one returned. Without that last call the QML content would receive no input.
    switch (event->type()) {
    case QEvent::KeyPress:
        emit keyPressed();
        break;
    case QEvent::MouseMove:
        emit mouseMoved();
        break;
    case QEvent::MouseButtonPress:
        emit mousePressed();
        break;
    default:
        break;
    }
    return Window::event(event);
}

void ConferenceRoomAppWindow::hideCursor()
{
    m_CursorHider->hideCursor();
}

void ConferenceRoomAppWindow::restoreCursor()
{
    m_CursorHider->restoreCursor();
}

void ConferenceRoomAppWindow::onLogsUploadDialogVisibilityChanged(bool visible)
{
    // The hider is suspended while the upload dialog is visible and resumed when it hides. The
    // argument comes straight from the dialog's visibility signal.
    m_CursorHider->setSuspended(visible);
}

LogsUploaderDialog* ConferenceRoomAppWindow::logsUploaderDialog() const
{
    return m_LogsUploaderDialog.data();
}

void ConferenceRoomAppWindow::showLogsUploadDialog()
{
    // The dialog is made on first use and then kept. The connection belongs in this branch,
    // because on a reused dialog it would be added again with each opening.
    if (!m_LogsUploaderDialog) {
        m_LogsUploaderDialog = new LogsUploaderDialog(nullptr);
        CHECKED_CONNECT(m_LogsUploaderDialog.data(), &QWindow::visibleChanged, this,
            &ConferenceRoomAppWindow::onLogsUploadDialogVisibilityChanged);
    }
    // The account's password is read from the session that is signed in now.
    m_LogsUploaderDialog->setCredentialsManager(m_SessionManager ? m_SessionManager->getCredentialsManager() : nullptr);
    m_LogsUploaderDialog->open(m_SizeHelper);
}

bool ConferenceRoomAppWindow::canClose()
{
    // qobject_cast accepts null and returns null for a controller of another class, so a missing
    // session and an unsuitable controller both count as having no call.
    auto* controller = qobject_cast<Zelcor::Controllers::ConferenceRoomCommsSessionController*>(
        m_SessionManager ? m_SessionManager->commsSessionController() : nullptr);
    Zelcor::Controllers::CommunicationSession* current = controller ? controller->getCurrentCommsSession() : nullptr;
    if (current) {
        // A close during a call ends the call; the console stays, and so do its analytics.
        current->close();
        return false;
    }
    // Reached only without a current call. A first close during a call ends that call, and a later
    // one, with no call left, gets here and lets the window go.
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().stop();
    return true;
}

// ---- updates

void ConferenceRoomAppWindow::onUpdateAvailableAndReady()
{
    LOG_DEBUG << " Displaying the update available string ";
    emit updateAvailable(true);
    // The %1 stays in the text, as nothing here fills in the minutes; the reader of the property
    // has to do it.
    m_VersionUpdateNotification = tr("An update is available. The update will begin in %1 mins");
    emit updateNotificationStringChanged();
}

void ConferenceRoomAppWindow::triggerUpdateInstallation()
{
    Zelcor::VersionUpdateControl::VersionUpdateHandler* updates
        = m_SessionManager ? m_SessionManager->getVersionUpdateHandler() : nullptr;
    if (updates) {
        LOG_INFO << "Triggering update installation";
        updates->updateTriggered();
    }
    // Sent even without an update handler, so the notice doesn't stay on the screen.
    emit updateAvailable(false);
}

void ConferenceRoomAppWindow::cancelUpdateInstallation()
{
    Zelcor::VersionUpdateControl::VersionUpdateHandler* updates
        = m_SessionManager ? m_SessionManager->getVersionUpdateHandler() : nullptr;
    LOG_INFO << "The update countdown was stopped; the update is not installed";
    if (updates)
        updates->reject();
    // Unlike triggering, cancelling also empties the text, so no countdown is left to show.
    m_VersionUpdateNotification.clear();
    emit updateNotificationStringChanged();
    emit updateAvailable(false);
}

// ---- views

void ConferenceRoomAppWindow::onDialpadViewEntered()
{
    // The provider's calls take the dial pad's contact as their source. It is set at each entry,
    // since a new factory or session may have replaced the provider or the contact in the
    // meantime.
    if (m_ActionsProvider)
        m_ActionsProvider->setActionSource(static_cast<QObject*>(m_DialpadContact.data()));
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("Dialpadview"));
}

void ConferenceRoomAppWindow::onCalendarViewEntered()
{
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("Calendarview"));
}

void ConferenceRoomAppWindow::onSearchViewEntered()
{
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("Searchview"));
}

void ConferenceRoomAppWindow::onAboutViewEntered()
{
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("Aboutview"));
}

void ConferenceRoomAppWindow::searchContacts(const QString& text)
{
    if (!m_ContactSearch)
        return;
    // The search before is stopped first, so each new text replaces the last one instead of
    // running beside it.
    m_ContactSearch->stopSearch();
    m_ContactSearch->search(text);
}

void ConferenceRoomAppWindow::showCallDebugInfoWindow()
{
    auto* controller = qobject_cast<Zelcor::Controllers::ConferenceRoomCommsSessionController*>(
        m_SessionManager ? m_SessionManager->commsSessionController() : nullptr);
    Zelcor::Controllers::CommunicationSession* current = controller ? controller->getCurrentCommsSession() : nullptr;
    const Zelcor::MediaEngine::Call call = current ? current->getCallHandle() : Zelcor::MediaEngine::Call();
    // With no current session the handle is default-made and fails this test, so the shortcut does
    // nothing outside a call.
    if (!call)
        return;
    // One debug window is enough: pressing the shortcut again brings the existing one to the
    // front.
    if (m_CallDebugInfoWindow) {
        m_CallDebugInfoWindow->showAndActivate();
        return;
    }
    m_CallDebugInfoWindow = QML::CallDebugWindow::showFor(call, this);
    // The console fills the screen, so the debug window has to stay above it to be seen.
    m_CallDebugInfoWindow->setAlwaysOnTop(true);
}

} // namespace QML
