#pragma once
// The meeting-room setup wizard: a frameless window that walks the administrator through the
// room's sign-in, the end-user agreement, the room's calendar, language, session behaviour and
// update behaviour, and keeps every choice in the room's configuration (the conference-room
// helper, "confRoomHelper" in QML). Its creator answers signIn() with the helper's account and
// reports the outcome through loginCompleted() or loginFailed().

#include "libqml/window/qml_window.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

class QTimer;

namespace Utils {
class ConferenceRoomSizeHelper;
}
namespace Zelcor {
namespace Services {
class CalendarManager;
}
namespace Utils {
class ConferenceRoomHelper;
}
} // namespace Zelcor

namespace QML {
namespace ConferenceRoom {

class ConferenceRoomAdminUi : public Window
{
    Q_OBJECT
    Q_PROPERTY(Page currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QString eulaContent READ eulaContent NOTIFY eulaContentChanged)
    Q_PROPERTY(QObject* calendarManager READ calendarManager NOTIFY calendarManagerChanged)
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QStringList days READ days NOTIFY languageChanged)
    Q_PROPERTY(
        QString loginErrorMessage READ loginErrorMessage WRITE setLoginErrorMessage NOTIFY loginErrorMessageChanged)
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT)
    Q_PROPERTY(bool signingIn READ signingIn WRITE setSigningIn NOTIFY signingInChanged)
    Q_PROPERTY(bool pendingExit READ pendingExit WRITE setPendingExit NOTIFY pendingExitChanged)
    // The room signs in with an access code (UCaaS) rather than the service's address.
    Q_PROPERTY(bool ucaasVariant READ ucaasVariant CONSTANT)
public:
    enum Page {
        NoPage = 0,
        LoginPage = 1,
        EulaPage = 2,
        ConnectWithCalendarPage = 3,
        GoogleSigninPage = 4,
        CalendarSelectionPage = 5,
        LanguageSelectionPage = 6,
        SessionBehaviorPage = 7,
        UpgradePage = 8,
        ExitPage = 9
    };
    Q_ENUM(Page)

    static constexpr int EulaFetchTimeoutMs = 3000;

    // languages maps a language code to its display name. With finishAfterAgreement the wizard
    // ends once the agreement is accepted.
    ConferenceRoomAdminUi(Zelcor::Services::CalendarManager* calendarManager, const QMap<QString, QString>& languages,
        Zelcor::Utils::ConferenceRoomHelper* helper, bool finishAfterAgreement, QWindow* parent = nullptr);
    ~ConferenceRoomAdminUi() override;

    // Publishes the size table and loads the wizard's document; false when it cannot be loaded.
    bool initialize();

    Page currentPage() const { return m_CurrentPage; }
    void setCurrentPage(Page page);
    QString eulaContent() const { return m_EulaContent; }
    QObject* calendarManager() const;
    // The session's calendar arrives with the room's sign-in.
    void setCalendarManager(Zelcor::Services::CalendarManager* calendarManager);
    QStringList languageNames() const;
    QString currentLanguage() const;
    QStringList days() const;
    QString loginErrorMessage() const { return m_LoginErrorMessage; }
    void setLoginErrorMessage(const QString& message);
    QString versionNumber() const;
    bool signingIn() const { return m_SigningIn; }
    void setSigningIn(bool signingIn);
    bool pendingExit() const { return m_PendingExit; }
    void setPendingExit(bool pending);
    bool ucaasVariant() const;
    Utils::ConferenceRoomSizeHelper* sizeHelper() const { return m_SizeHelper; }

    Q_INVOKABLE void eulaAccepted();
    Q_INVOKABLE void previousClicked();
    Q_INVOKABLE void nextClicked();
    Q_INVOKABLE void languageSelected(const QString& languageName);
    Q_INVOKABLE void signInClicked();

    // The room signed in; with fetchAgreement an agreement file is on its way to
    // onEulaFileReceived.
    void loginCompleted(bool fetchAgreement);
    void loginFailed(const QString& errorText);

public slots:
    void onEulaFileReceived(const QString& path);
    void onEulaFetchTimeout();
    void onExchangeAutodiscoveryCheckRunningChanged(bool running);
    void onVelkDiscoverFailed();

signals:
    void currentPageChanged();
    void eulaContentChanged();
    void calendarManagerChanged();
    void currentLanguageChanged(const QString& name);
    void loginErrorMessageChanged(const QString& message);
    void signingInChanged(bool signingIn);
    void pendingExitChanged(bool pending);
    void setupFinished();
    void signIn();

private:
    // Saves the configuration; on failure the wizard stays where it is (the helper says why).
    bool saveConfiguration();
    void finish();

    Page m_CurrentPage = LoginPage;
    QPointer<Zelcor::Services::CalendarManager> m_CalendarManager;
    QMap<QString, QString> m_Languages;
    QPointer<Zelcor::Utils::ConferenceRoomHelper> m_Helper;
    QString m_LoginErrorMessage;
    QString m_EulaContent;
    QPointer<QTimer> m_EulaFetchTimer;
    bool m_SigningIn = false;
    bool m_FinishAfterAgreement = false;
    bool m_PendingExit = false;
    Utils::ConferenceRoomSizeHelper* m_SizeHelper = nullptr;
};

} // namespace ConferenceRoom
} // namespace QML
