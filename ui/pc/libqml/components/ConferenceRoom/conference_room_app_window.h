/*
 * Acts as the bridge between the C++ side of the room console and its QML document. Data goes out
 * through the properties, with change signals for those whose values can move. Requests come back
 * through the invokable methods and slots. The session manager and the providers factory arrive
 * from outside through two setters and sit in guarded pointers, so code using them has to allow
 * for null before they are set and after they are destroyed. Some values live in members here,
 * while others have no member and are obtained by their getters.
 */
#pragma once
// The one window of the meeting-room screen (run modes 2 and 3): a full-screen console whose
// document (qrc:/windows/ConferenceRoom/ConferenceRoomApp.qml) reads from this window, as its
// rootWindow, everything it shows: the room's name and number, the session's communication
// controller and UI helper, the dial-pad contact and its actions, the calendar, the directory
// search, session and audio errors, the screensaver and the update countdown. The window hides
// the cursor when idle, feeds input to the screensaver and has two hidden shortcuts (the call
// debug window, the log upload).

#include "Utils/ConferenceRoom/conference_room_size_helper.h"
#include "libqml/window/qml_window.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QPointer>

class QAbstractItemModel;

namespace Providers {
class Factory;
}
namespace Models {
class ConfRoomErrorInfoModel;
}
namespace Utils {
class IdleCursorHider;
class RoomSessionActions;
namespace Search {
class Search;
}
} // namespace Utils
namespace Zelcor {
namespace Actions {
class Provider;
}
namespace Services {
class CalendarManager;
}
namespace Utils {
class BrandingHandler;
}
} // namespace Zelcor

namespace QML {

class CallDebugWindow;
class LogsUploaderDialog;

class ConferenceRoomAppWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString roomName READ roomName NOTIFY roomNameChanged)
    Q_PROPERTY(QString roomPhoneNumber READ roomPhoneNumber NOTIFY roomPhoneNumberChanged)
    Q_PROPERTY(QObject* commsSessionController READ commsSessionController NOTIFY commsSessionControllerChanged)
    Q_PROPERTY(QObject* commsSessionUiHelper READ commsSessionUiHelper NOTIFY commsSessionUiHelperChanged)
    Q_PROPERTY(QObject* contactForDialpad READ contactForDialpad NOTIFY contactForDialpadChanged)
    Q_PROPERTY(QObject* actionsProvider READ actionsProvider NOTIFY actionsProviderChanged)
    Q_PROPERTY(QObject* brandingHandler READ brandingHandler CONSTANT)
    Q_PROPERTY(bool calendarIntegrationEnabled READ calendarIntegrationEnabled CONSTANT)
    Q_PROPERTY(QAbstractItemModel* calendarEventModel READ calendarEventModel NOTIFY calendarEventModelChanged)
    Q_PROPERTY(QAbstractItemModel* contactSearchModel READ contactSearchModel NOTIFY contactSearchModelChanged)
    Q_PROPERTY(QObject* contactSearch READ contactSearch NOTIFY contactSearchChanged)
    Q_PROPERTY(QObject* focusObject READ focusObjectProperty)
    Q_PROPERTY(QString sessionError READ sessionError NOTIFY sessionErrorChanged)
    Q_PROPERTY(
        bool calendarAuthenticationFailed READ calendarAuthenticationFailed NOTIFY calendarAuthenticationFailedChanged)
    Q_PROPERTY(QAbstractItemModel* errorInfoModel READ errorInfoModel NOTIFY errorInfoModelChanged)
    Q_PROPERTY(bool validConfiguration READ validConfiguration CONSTANT)
    Q_PROPERTY(QString audioDeviceErrorMessage READ audioDeviceErrorMessage WRITE setAudioDeviceErrorMessage NOTIFY
            audioDeviceErrorMessageChanged)
    Q_PROPERTY(bool sessionOffline READ sessionOffline NOTIFY sessionOfflineChanged)
    Q_PROPERTY(QObject* screensaverHandler READ screensaverHandler NOTIFY screensaverHandlerChanged)
    Q_PROPERTY(QString versionUpdateNotification READ versionUpdateNotification NOTIFY updateNotificationStringChanged)
public:
    // The properties validConfiguration and calendarIntegrationEnabled are CONSTANT, so bindings
    // are never told of a later change. The values behind them have to be final before
    // initialize() loads the document.
    ConferenceRoomAppWindow(bool validConfiguration, bool calendarConfigurationValid, QWindow* parent = nullptr);
    ~ConferenceRoomAppWindow() override;

    // Publishes the size table, loads the document and goes full screen.
    void initialize();

    void setSessionManager(Zelcor::Sessions::SessionManagerBase* manager);
    void setProvidersFactory(Providers::Factory* factory);

    QString appVersion() const;
    // No member holds the room's name or number, so the getters obtain them on each call and the
    // notify signals have to follow changes at the source.
    QString roomName() const;
    QString roomPhoneNumber() const;
    QObject* commsSessionController() const;
    QObject* commsSessionUiHelper() const;
    // An object handed out by a property getter stays under C++ ownership; the QML engine does not
    // delete it.
    QObject* contactForDialpad() const { return m_DialpadContact.data(); }
    // Defined out of line because turning a forward-declared class into QObject* needs its full
    // definition. contactForDialpad() can be inline only because icontact.h is included above.
    QObject* actionsProvider() const;
    QObject* brandingHandler() const;
    bool calendarIntegrationEnabled() const { return m_CalendarIntegrationEnabled; }
    QAbstractItemModel* calendarEventModel() const;
    QAbstractItemModel* contactSearchModel() const;
    QObject* contactSearch() const;
    // QWindow already has a virtual focusObject() that decides which object receives key input, so
    // a getter of that name would override it. The property has no notify signal: a change of
    // focus alone does not re-evaluate a binding.
    QObject* focusObjectProperty() const;
    QString sessionError() const { return m_SessionError; }
    bool calendarAuthenticationFailed() const;
    QAbstractItemModel* errorInfoModel() const;
    bool validConfiguration() const { return m_ValidConfiguration; }
    QString audioDeviceErrorMessage() const { return m_AudioDeviceErrorMessage; }
    bool sessionOffline() const { return m_SessionOffline; }
    QObject* screensaverHandler() const;
    QString versionUpdateNotification() const { return m_VersionUpdateNotification; }
    // Null until the helper is assigned. LogsUploaderDialog::open() accepts null and then leaves
    // the content's own size alone.
    Utils::ConferenceRoomSizeHelper* sizeHelper() const { return m_SizeHelper; }
    Utils::IdleCursorHider* cursorHider() const { return m_CursorHider; }
    // Null as long as no dialog has been made, so callers have to test the result.
    LogsUploaderDialog* logsUploaderDialog() const;

    Q_INVOKABLE void onDialpadViewEntered();
    Q_INVOKABLE void searchContacts(const QString& text);
    Q_INVOKABLE void showCallDebugInfoWindow();
    Q_INVOKABLE void onCalendarViewEntered();
    Q_INVOKABLE void onAboutViewEntered();
    Q_INVOKABLE void onSearchViewEntered();
    Q_INVOKABLE void triggerUpdateInstallation();
    // The room stopped the countdown: the update is not installed now.
    Q_INVOKABLE void cancelUpdateInstallation();

public slots:
    void hideCursor();
    void restoreCursor();
    void onSessionError(Zelcor::Sessions::SessionManagerBase* session,
        Zelcor::Sessions::SessionManagerBase::State state, Zelcor::Sessions::SessionManagerBase::Error error);
    // Also the WRITE accessor of the property, so the document can replace or empty the message
    // just as C++ code can.
    void setAudioDeviceErrorMessage(const QString& message);
    void cbReconnectionStateChanged(Zelcor::Sessions::SessionManagerBase* manager, bool reconnecting);
    // Dismissing the dialog hides it and refuses the close, so a change of visibility, not
    // destruction, tells that it came or went.
    void onLogsUploadDialogVisibilityChanged(bool visible);
    void onUpdateAvailableAndReady();
    // Created on the first request and kept until the console goes.
    void showLogsUploadDialog();

signals:
    // Bindings call the getter again as soon as a notify signal is emitted, so the new value has
    // to be in place first. Arguments carried by some of these signals serve direct listeners;
    // bindings ignore them.
    void roomNameChanged();
    void roomPhoneNumberChanged();
    void commsSessionControllerChanged(QObject* controller);
    void commsSessionUiHelperChanged(QObject* helper);
    void contactForDialpadChanged(QObject* contact);
    void actionsProviderChanged(QObject* provider);
    void calendarEventModelChanged();
    void contactSearchModelChanged(QAbstractItemModel* model);
    void contactSearchChanged(QObject* search);
    void sessionErrorChanged();
    void calendarAuthenticationFailedChanged();
    void errorInfoModelChanged();
    void audioDeviceErrorMessageChanged(const QString& message);
    void sessionOfflineChanged();
    void screensaverHandlerChanged(QObject* handler);
    void updateNotificationStringChanged();
    void updateAvailable(bool available);
    // The three input signals say only that something happened, not which key or what position.
    void keyPressed();
    void mouseMoved();
    void mousePressed();

protected:
    // Receives the window's events ahead of the base class; whatever is not consumed has to go on
    // to Window::event(), or normal window handling stops.
    bool event(QEvent* event) override;
    bool canClose() override;

private:
    Zelcor::Services::CalendarManager* calendarManager() const;
    Zelcor::Contacts::IContact* ownContact() const;
    void createDialpadContact();
    void createContactSearch();
    void collectTranslations();
    void connectOwnContact();
    void connectCalendar();
    void connectScreensaver();
    void applyBranding();
    void addShortcuts();

    // A QPointer turns null when its object is destroyed and never deletes it. Test these before
    // each use, and settle ownership elsewhere, for example through a QObject parent.
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<Zelcor::Actions::Provider> m_ActionsProvider;
    Zelcor::Contacts::ContactPtr m_DialpadContact;
    QPointer<Utils::Search::Search> m_ContactSearch;
    bool m_CalendarIntegrationEnabled = false;
    QString m_SessionError;
    QPointer<Models::ConfRoomErrorInfoModel> m_ErrorInfoModel;
    bool m_ValidConfiguration = false;
    QString m_AudioDeviceErrorMessage;
    // A plain pointer, as are m_SizeHelper and m_BrandingHandler: null at first, but not reset if
    // the object goes away, so the object has to live as long as this window uses it.
    Utils::IdleCursorHider* m_CursorHider = nullptr;
    QPointer<CallDebugWindow> m_CallDebugInfoWindow;
    QPointer<LogsUploaderDialog> m_LogsUploaderDialog;
    // The actions of the sessions the console shows; made once session and factory are both set.
    QPointer<Utils::RoomSessionActions> m_RoomSessionActions;
    Utils::ConferenceRoomSizeHelper* m_SizeHelper = nullptr;
    bool m_SessionOffline = false;
    Zelcor::Utils::BrandingHandler* m_BrandingHandler = nullptr;
    QString m_VersionUpdateNotification;
};

} // namespace QML
