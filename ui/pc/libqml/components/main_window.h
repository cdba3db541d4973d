#pragma once
// The signed-in main window. It is neither loaded nor shown until activate(); it keeps its
// position and size in the application settings between sessions.

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QVariant>

namespace Models {
class ErrorInfoModel;
}
namespace Zelcor {
class Client;
}
namespace Providers {
class Factory;
class MenuActionProvider;
} // namespace Providers
namespace Utils {
class CommunicationsWindowManager;
namespace Settings {
class SettingsModel;
}
} // namespace Utils

namespace QML {

class MainWindow : public Window
{
    Q_OBJECT
    // The signed-in user's name as the server knows it.
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)
    // What the left pane shows: "contacts", "settings" or "dialpad".
    Q_PROPERTY(QString leftPane READ leftPane NOTIFY leftPaneChanged)
    Q_PROPERTY(bool myRoomIsReady READ isMyRoomReady NOTIFY myRoomReadyChanged)
    Q_PROPERTY(QVariant voiceMessages READ voiceMessages NOTIFY voiceMessagesChanged)
    Q_PROPERTY(QVariant videoMessages READ videoMessages NOTIFY voiceMessagesChanged)
public:
    MainWindow(Zelcor::Client* client, Providers::Factory* factory, Providers::MenuActionProvider* menuActionProvider,
        Utils::CommunicationsWindowManager* windowManager, Utils::Settings::SettingsModel* settingsModel,
        bool alwaysOnTop, QWindow* parent);
    // Saves position and size.
    ~MainWindow() override;

    // Publishes the context properties, restores the geometry and loads the document; does not
    // show the window.
    void activate();

    QString displayName() const;
    QString leftPane() const { return m_LeftPane; }
    bool isMyRoomReady() const { return m_MyRoomReady; }
    QVariant voiceMessages() const { return m_VoiceMessages; }
    QVariant videoMessages() const { return m_VideoMessages; }
    int defaultCallAction() const { return m_DefaultCallAction; }
    // The call the messenger integration announced last (empty when none).
    QString pendingLyncCall() const { return m_LyncCallJid; }

    // The rows of the window's error banner, over the session the window was built for.
    Models::ErrorInfoModel* errorInfoModel() const { return m_ErrorInfoModel; }

    bool needsToMinimize() const { return m_NeedsToMinimize; }
    void setNeedsToMinimize(bool needsToMinimize) { m_NeedsToMinimize = needsToMinimize; }

public slots:
    void cbSessionClosed();
    void showSettings();
    void showDialpad();
    void preferencesChanged();
    void onFuriganaSelectedChanged();
    void onShortcutCallTriggered(const QString& addr, bool& accepted, bool confirmationRequired);
    void customOstrelUrlClicked(const QString& url);
    void createBlfWindow(bool blfAvailable);
    void myRoomReady();
    void onMessages(const QVariant& voice, const QVariant& video);
    void setDefaultCallAction(int actionId);
    void handleAboutToMakeLyncCall(const QString& jid);
    void getInvitation();

signals:
    void hasGroupsChanged();
    void keloLinkClicked(const QString& link);
    void openSettingsPage(int page, int section, int item);
    void startMyRoom(const QString& chat);
    void displayNameChanged();
    void leftPaneChanged();
    void myRoomReadyChanged();
    void voiceMessagesChanged();

private:
    void setLeftPane(const QString& pane);
    void saveGeometry();

    QPointer<Zelcor::Client> m_Client;
    QPointer<Providers::Factory> m_Factory;
    Providers::MenuActionProvider* m_MenuActionProvider;
    QPointer<Utils::CommunicationsWindowManager> m_WindowManager;
    QPointer<Utils::Settings::SettingsModel> m_SettingsModel;
    Models::ErrorInfoModel* m_ErrorInfoModel = nullptr;
    QString m_LeftPane = QStringLiteral("contacts");
    QString m_LyncCallJid;
    QVariant m_VoiceMessages;
    QVariant m_VideoMessages;
    int m_DefaultCallAction = 0;
    bool m_Activated = false;
    bool m_MyRoomReady = false;
    bool m_NeedsToMinimize = false;
    bool m_BlfWindowRequested = false;
    bool m_WasMinimizedBeforeLyncCall = false;
};

} // namespace QML
