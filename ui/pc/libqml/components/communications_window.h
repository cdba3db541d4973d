#pragma once
// A window of its own for one tab taken out of the main window: a communication session or a
// "New..." tab. It keeps its geometry in the application settings, holds title changes back while
// an alert waits for the user, raises itself for the user's own outgoing sessions, and closes only
// when the tab's close rules agree (or the tab is being dragged back into the main window).

#include "libqml/window/qml_window.h"

#include <QPointer>

class QAbstractItemModel;

namespace Providers {
class ConfigXML;
class Factory;
} // namespace Providers

namespace Utils {
class CommunicationSessionUiData;
class CommunicationSessionUiHelper;
class CreationUiData;
class TabData;
} // namespace Utils

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class CommunicationsWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* tabbedCommunicationsModel READ tabbedCommunicationsModel CONSTANT)
    Q_PROPERTY(QObject* configXml READ configXml CONSTANT)
    // The main window's menu handler, whose popups and buttons the call controls use; null
    // without a main window.
    Q_PROPERTY(QObject* callMenuHandler READ callMenuHandler CONSTANT)
public:
    // The alert bit of a share that became active in the window: the window opens maximised.
    static constexpr int ShareActivationAlert = 4;

    // Exactly one of commsUiData and creationUiData is set.
    CommunicationsWindow(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Utils::CommunicationSessionUiData* commsUiData, Utils::CreationUiData* creationUiData,
        Providers::Factory* factory, bool alwaysOnTop, Utils::CommunicationSessionUiHelper* sessionUiHelper,
        QAbstractItemModel* tabbedCommunicationsModel, QWindow* parent = nullptr);
    ~CommunicationsWindow() override;

    // Loads the window's document and places the window; false when the document does not load.
    bool Activate();

    QAbstractItemModel* tabbedCommunicationsModel() const { return m_TabbedCommunicationsModel; }
    QObject* configXml() const;
    Zelcor::Controllers::CommunicationSession* getSession() const;
    Utils::CommunicationSessionUiData* getCommsUiData() const { return m_CommsUiData.data(); }

    void setWindowTitle(const QString& title) override;
    QString windowTitle() const override;
    QString getHelpContext() override;

    // Bits of an alert the user has not seen; ignored while the window is active.
    void alertUser(int flags);
    int alertFlags() const { return m_AlertFlags; }

    // The help page of a session whose context is sessionContext while its contact card is in
    // cardMode (a Zelcor::Utils::ContactCardModes::Mode).
    static QString contactCardHelpContext(const QString& sessionContext, int cardMode);

    QObject* callMenuHandler() const;
    // The popups of a call's More and transfer buttons, shown in this window.
    Q_INVOKABLE void showCallMoreMenu(QObject* session);
    Q_INVOKABLE void showCallTransferMenu(QObject* session);

    static QUrl sceneUrl();
    // Tests load a document of their own in place of the window's.
    static void setSceneUrl(const QUrl& url);

signals:
    void windowVisible(bool visible, const QML::CommunicationsWindow* window);
    void aboutToBeDestroyed();
    void showCallDebugInfoWindow();
    void showLMSessionDebugWindow();

public slots:
    void setTitle(const QString& title);
    void onShareStateChanged(bool shareOngoing);
    void showAndActivate() override;
    void sessionStateChanged(
        Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);
    void backgroundActivateWindow();
    void shareActiveInWindow();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool canClose() override;
    QSize minimumWindowSize() override;

private:
    void stepAsideFromBusyLamps();
    void connectCommSessionSignals();
    void addDebugShortcuts();
    void endAlert();
    void saveGeometry();
    Utils::TabData* tabData() const;
    int contactCardMode() const;

    // Guarded: a session's UI data may go before the window that showed it.
    QPointer<Utils::CommunicationSessionUiData> m_CommsUiData;
    QPointer<Utils::CreationUiData> m_CreationUiData;
    Zelcor::Sessions::SessionManagerBase* m_SessionManager;
    Providers::Factory* m_Factory;
    bool m_TitleChangesHeld = false;
    Utils::CommunicationSessionUiHelper* m_SessionUiHelper;
    QAbstractItemModel* m_TabbedCommunicationsModel;
    QString m_PendingTitle;
    int m_AlertFlags = 0;
};

} // namespace QML
