/*
 * Steps through the room setup as a state machine over m_CurrentPage, whose setter announces each
 * change to the QML document. Signing in starts in signInClicked and is answered by the creator
 * through loginCompleted or loginFailed. A completed login leads to the calendar page, to the
 * agreement page, or to a timed wait for the agreement file, which whichever comes first, file or
 * timeout, brings to an end. From there nextClicked and previousClicked move between pages, and
 * the last step saves through the helper before finishing, at once or when a running Exchange
 * check stops.
 */
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"

#include "startup.h"

#include "Utils/ConferenceRoom/conference_room_size_helper.h"
#include "Utils/app_logging.h"
#include "application.h"
#include "zelcor/services/calendar_manager.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/conference_room_helper.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace QML {
namespace ConferenceRoom {

namespace {

using RoomHelper = Zelcor::Utils::ConferenceRoomHelper;

const char* const documentUrl = "qrc:/windows/ConferenceRoom/Admin/CRSetup.qml";
// An agreement file is a page of text; anything much larger is not one.
constexpr qint64 maximumEulaSize = 1024 * 1024;

} // namespace

// The calendar manager and the helper are held through QPointer, which turns null when the object
// is destroyed elsewhere, so later uses have to test them. The language map is a copy and can't
// change under the wizard.
ConferenceRoomAdminUi::ConferenceRoomAdminUi(Zelcor::Services::CalendarManager* calendarManager,
    const QMap<QString, QString>& languages, Zelcor::Utils::ConferenceRoomHelper* helper, bool finishAfterAgreement,
    QWindow* parent)
    : Window(false, true, parent)
    , m_CalendarManager(calendarManager)
    , m_Languages(languages)
    , m_Helper(helper)
    , m_FinishAfterAgreement(finishAfterAgreement)
    , m_SizeHelper(new Utils::ConferenceRoomSizeHelper(screen(), this))
{
    setCurrentPage(LoginPage);
    // The flag is added to those the base window has set; passing it alone would drop them.
    setFlags(flags() | Qt::FramelessWindowHint);
    setTitle(QCoreApplication::applicationName());
    // The calendar's web sign-in page needs the web engine.
    Startup::allowWebEngine();
}

ConferenceRoomAdminUi::~ConferenceRoomAdminUi() = default;

bool ConferenceRoomAdminUi::initialize()
{
    // Context properties go in before the load, so the document's bindings find them when they are
    // first evaluated.
    setContextProperty(QStringLiteral("sizeHelper"), m_SizeHelper);
    setContextProperty(QStringLiteral("confRoomHelper"), m_Helper.data());
    return loadQML(QString::fromLatin1(documentUrl), true);
}

void ConferenceRoomAdminUi::setCurrentPage(Page page)
{
    // Setting the page already shown sends no signal, so a binding that writes the same value back
    // ends here.
    if (m_CurrentPage == page)
        return;
    m_CurrentPage = page;
    emit currentPageChanged();
}

QObject* ConferenceRoomAdminUi::calendarManager() const
{
    return m_CalendarManager.data();
}

void ConferenceRoomAdminUi::setCalendarManager(Zelcor::Services::CalendarManager* calendarManager)
{
    if (m_CalendarManager == calendarManager)
        return;
    m_CalendarManager = calendarManager;
    emit calendarManagerChanged();
}

QStringList ConferenceRoomAdminUi::languageNames() const
{
    // QMap returns its values in the order of their keys, here the codes. With de for German and
    // fr for French that gives German, French; sorting by name gives French, German.
    QStringList names = m_Languages.values();
    names.sort();
    return names;
}

QString ConferenceRoomAdminUi::currentLanguage() const
{
    // Until the room names one, its language is the one the setup speaks now.
    QString code = m_Helper ? m_Helper->getValue(RoomHelper::Language).toString() : QString();
    if (!m_Languages.contains(code))
        code = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                   .value(Zelcor::Setting::Keys::Language, QStringLiteral("en"))
                   .toString();
    // The result is the display name, not the code. If the application's own language isn't in the
    // map either, value() returns an empty string.
    return m_Languages.value(code);
}

QStringList ConferenceRoomAdminUi::days() const
{
    // Position carries the meaning: Everyday is 0, Monday 1 and Sunday 7. The names are translated
    // on each call, so a call after a language change returns the new ones.
    return { tr("Everyday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"), tr("Saturday"),
        tr("Sunday") };
}

void ConferenceRoomAdminUi::setLoginErrorMessage(const QString& message)
{
    if (m_LoginErrorMessage == message)
        return;
    m_LoginErrorMessage = message;
    emit loginErrorMessageChanged(message);
}

QString ConferenceRoomAdminUi::versionNumber() const
{
    return QCoreApplication::applicationVersion();
}

bool ConferenceRoomAdminUi::ucaasVariant() const
{
    return Zelcor::Setting::Settings::isUCaaSVariant();
}

void ConferenceRoomAdminUi::setSigningIn(bool signingIn)
{
    if (m_SigningIn == signingIn)
        return;
    m_SigningIn = signingIn;
    emit signingInChanged(signingIn);
}

void ConferenceRoomAdminUi::setPendingExit(bool pending)
{
    if (m_PendingExit == pending)
        return;
    m_PendingExit = pending;
    emit pendingExitChanged(pending);
}

void ConferenceRoomAdminUi::signInClicked()
{
    setSigningIn(true);
    setLoginErrorMessage(QString());
    // Emitted last, because a receiver may answer within the signal. Were the two setters to run
    // afterwards, they would erase the message of an immediate loginFailed and leave signingIn
    // true.
    emit signIn();
}

void ConferenceRoomAdminUi::loginFailed(const QString& errorText)
{
    setLoginErrorMessage(errorText);
    setSigningIn(false);
}

// Ends the busy state only; the error message stays as it is.
void ConferenceRoomAdminUi::onVelkDiscoverFailed()
{
    setSigningIn(false);
}

void ConferenceRoomAdminUi::loginCompleted(bool fetchAgreement)
{
    // A late or repeated report must not pull the wizard back from a page further on.
    if (m_CurrentPage != LoginPage)
        return;
    setSigningIn(false);
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::ConfRoomApp);
    // With nothing stored the default false applies, so the agreement is still to be shown.
    if (settings.value(Zelcor::Setting::Keys::ConfRoomEulaAccepted, false).toBool()) {
        setCurrentPage(ConnectWithCalendarPage);
        return;
    }
    if (!fetchAgreement) {
        setCurrentPage(EulaPage);
        return;
    }
    // The login page stays current during the wait, so a second report can get this far. Its timer
    // replaces the first; deleting null does nothing.
    delete m_EulaFetchTimer.data();
    m_EulaFetchTimer = new QTimer(this);
    m_EulaFetchTimer->setSingleShot(true);
    m_EulaFetchTimer->setInterval(EulaFetchTimeoutMs);
    QTimer* timer = m_EulaFetchTimer.data();
    CHECKED_CONNECT(timer, &QTimer::timeout, this, &ConferenceRoomAdminUi::onEulaFetchTimeout);
    // The timer removes itself once it has fired, and the QPointer member then turns null.
    // deleteLater waits for the event loop, so the timeout slot has finished by then.
    CHECKED_CONNECT(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start();
}

void ConferenceRoomAdminUi::onEulaFileReceived(const QString& path)
{
    QFile file(path);
    // The size is tested before anything is read, so a huge file never reaches memory. The limit
    // itself passes: 1048576 bytes are read, 1048577 are not.
    if (file.exists() && file.size() <= maximumEulaSize && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString text = QString::fromUtf8(file.readAll());
        if (!text.isEmpty()) {
            m_EulaContent = text;
            emit eulaContentChanged();
            delete m_EulaFetchTimer.data();
        }
    } else if (file.exists()) {
        LOG_WARNING << "Agreement file not read: " << path;
    }
    // The answer came, with or without a text: the waiting is over.
    delete m_EulaFetchTimer.data();
    // A file that comes after the timeout finds the agreement page or a later one. Its text is
    // still published, but the page stays.
    if (m_CurrentPage == LoginPage)
        setCurrentPage(EulaPage);
}

void ConferenceRoomAdminUi::onEulaFetchTimeout()
{
    // Only while the sign-in still waits for it: an agreement already answered is not asked again.
    if (m_CurrentPage == LoginPage)
        setCurrentPage(EulaPage);
}

void ConferenceRoomAdminUi::eulaAccepted()
{
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::ConfRoomApp);
    // Stored before the wizard moves on; a later loginCompleted reads this value and goes directly
    // to the calendar page.
    settings.setValue(Zelcor::Setting::Keys::ConfRoomEulaAccepted, true);
    if (m_FinishAfterAgreement) {
        if (saveConfiguration())
            finish();
        return;
    }
    setCurrentPage(ConnectWithCalendarPage);
}

void ConferenceRoomAdminUi::nextClicked()
{
    switch (m_CurrentPage) {
    case ConnectWithCalendarPage:
        // Type 0 goes from page 3 straight to the language on page 6. Other types, and a missing
        // helper, pass through the calendar selection on page 5.
        setCurrentPage(m_Helper && m_Helper->getCalendarType() == 0 ? LanguageSelectionPage : CalendarSelectionPage);
        break;
    case GoogleSigninPage:
        setCurrentPage(CalendarSelectionPage);
        break;
    case CalendarSelectionPage:
        setCurrentPage(LanguageSelectionPage);
        break;
    case LanguageSelectionPage:
        setCurrentPage(SessionBehaviorPage);
        break;
    case SessionBehaviorPage:
        setCurrentPage(UpgradePage);
        break;
    case UpgradePage:
        setCurrentPage(ExitPage);
        break;
    case ExitPage:
        // A failed save leaves the exit page in place, so the administrator can press again.
        if (!saveConfiguration())
            return;
        if (m_CalendarManager && m_CalendarManager->isExchangeAutodiscoveryCheckRunning()) {
            // Set before connecting, since the slot ignores the end of the check unless an exit is
            // pending. The window stays open until then.
            setPendingExit(true);
            UNIQUE_CONNECT(m_CalendarManager.data(),
                &Zelcor::Services::CalendarManager::exchangeAutodiscoveryCheckRunningChanged, this,
                &ConferenceRoomAdminUi::onExchangeAutodiscoveryCheckRunningChanged);
            emit setupFinished();
        } else {
            finish();
        }
        break;
    default:
        break;
    }
}

void ConferenceRoomAdminUi::onExchangeAutodiscoveryCheckRunningChanged(bool running)
{
    if (running || !m_PendingExit)
        return;
    // Cleared before finishing, so a further report that the check has stopped doesn't finish the
    // setup again.
    setPendingExit(false);
    finish();
}

void ConferenceRoomAdminUi::previousClicked()
{
    switch (m_CurrentPage) {
    case CalendarSelectionPage:
        setCurrentPage(ConnectWithCalendarPage);
        break;
    case LanguageSelectionPage:
        // The way back depends on the calendar's sign-in, not on the type nextClicked looks at.
        // Without a calendar manager it leads to the connect page.
        setCurrentPage(m_CalendarManager && m_CalendarManager->isAuthenticated() ? CalendarSelectionPage
                                                                                 : ConnectWithCalendarPage);
        break;
    case SessionBehaviorPage:
        setCurrentPage(LanguageSelectionPage);
        break;
    case UpgradePage:
        setCurrentPage(SessionBehaviorPage);
        break;
    case ExitPage:
        setCurrentPage(UpgradePage);
        break;
    default:
        break;
    }
}

void ConferenceRoomAdminUi::languageSelected(const QString& languageName)
{
    // key() searches by value and returns an empty string for an unknown name. For a name used
    // twice it returns the first code in key order.
    const QString code = m_Languages.key(languageName);
    if (m_Helper)
        m_Helper->setValue(RoomHelper::Language, code, false);
    // Comes after the helper has the code, because currentLanguage() reads the helper when a
    // binding evaluates it again.
    emit currentLanguageChanged(languageName);
    // The rest of the setup speaks the language chosen.
    if (auto* application = qobject_cast<Application*>(QCoreApplication::instance()); application && !code.isEmpty()) {
        const QString folder = QStringLiteral(":/translations");
        // For the code de the three names are ui_de, qt_de and ui_custom_de, looked up in the same
        // resource folder.
        application->setTranslator(Application::Ui, QStringLiteral("ui_") + code, folder);
        application->setTranslator(Application::Qt, QStringLiteral("qt_") + code, folder);
        application->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_") + code, folder);
    }
}

bool ConferenceRoomAdminUi::saveConfiguration()
{
    ASSERT_RETURN_VALUE(m_Helper, false);
    return m_Helper->save();
}

void ConferenceRoomAdminUi::finish()
{
    // Sent before closing, so directly connected receivers run while the window is still open.
    emit setupFinished();
    close();
}

} // namespace ConferenceRoom
} // namespace QML
