#pragma once
// The "Team Telephony" window: the colleagues whose lines the user watches (busy lamps), each
// with its lamp and line state. A ringing line can ring an alert, bring the window up and be
// picked up; a call dragged onto a colleague can be transferred to the colleague. The main window
// makes it once busy lamps are available, places it beside itself and shows or hides it by the
// user's setting; closing it only hides it, after asking when the user wants to be asked.

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QRect>

class QAbstractItemModel;
class QItemSelectionModel;

namespace Dialogs {
class TeamTelephonyCloseDialog;
}
namespace Providers {
class Factory;
}
namespace Utils {
class BlfCallAlertHandler;
class BlfContactsDragDropHandler;
class BlfSelectionHandler;
class CommunicationsWindowManager;
class MenuHandler;
} // namespace Utils
namespace Zelcor {
namespace Actions {
class ActionData;
class Provider;
class Source;
} // namespace Actions
namespace Contacts {
class IContact;
}
namespace Models {
class BlfContactsSort;
class SelectionHandler;
} // namespace Models
namespace Sessions {
class SessionManagerBase;
}
namespace Utils {
class SettingsValueBool;
}
} // namespace Zelcor

namespace QML {

class BlfWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* menuHandler READ menuHandler CONSTANT)
    Q_PROPERTY(bool allowPickup READ allowPickup CONSTANT)
    Q_PROPERTY(bool bringToFrontWhenLineRings READ bringToFrontWhenLineRings)
    Q_PROPERTY(QString ringingAccessibleText READ ringingAccessibleText NOTIFY ringingStateChanged)
public:
    static constexpr int WindowWidth = 250;
    static const char* const sceneUrl;

    BlfWindow(QAbstractItemModel* blfContactsModel, Zelcor::Sessions::SessionManagerBase* sessionManager,
        Utils::MenuHandler* menuHandler, Providers::Factory* factory, Utils::CommunicationsWindowManager* commsWin,
        bool alwaysOnTop, bool transferEnabled, QWindow* parent = nullptr);
    ~BlfWindow() override;

    QObject* menuHandler() const;
    bool allowPickup() const { return m_AllowPickup; }
    bool bringToFrontWhenLineRings() const;
    QString ringingAccessibleText() const;

    Q_INVOKABLE void resizeWindow();
    Q_INVOKABLE void moveSelection(bool up);
    Q_INVOKABLE void pickupBlfCall(QObject* contact, bool sipCall);
    Q_INVOKABLE void pickupBlfCall(QObject* contact) { pickupBlfCall(contact, true); }
    Q_INVOKABLE QString getBlfAlertedContactTooltip(int blfContactId) const;

    // Shows or hides the window by the user's "shown" setting, after telling the alert its
    // settings may have changed.
    void applyShowWindowSetting();
    // Beside the main window's frame (right of it, else left of it); only while hidden.
    void positionBeside(const QRect& mainWindowFrame);
    // A shown window that the main window grew over (its tab area opening) moves beside it again.
    void stayClearOf(const QRect& mainWindowFrame);
    void changePrimarySortField(const QString& field);
    void updateTitle();

    // The frame position beside `mainFrame` for a window of frame width `frameWidth` on a screen
    // `screenWidth` wide: right of it, else left of it.
    static QPoint positionBesideFrame(const QRect& mainFrame, int frameWidth, int screenWidth);
    // A frame at `frame` kept on a screen: x within [0, screen width - frame width], y above the
    // bottom of the available area.
    static int boundedX(const QRect& frame, int screenWidth);
    static int boundedY(const QRect& frame, const QRect& available);

    Utils::BlfCallAlertHandler* alertHandler() const { return m_BlfCallAlertHandler; }
    Utils::BlfSelectionHandler* selectionHandler() const { return m_BlfSelectionHandler; }
    Utils::BlfContactsDragDropHandler* dragDropHandler() const { return m_DragDropHandler; }
    Dialogs::TeamTelephonyCloseDialog* closeDialog() const;

signals:
    void ringingStateChanged();

public slots:
    void onActionTriggered(Zelcor::Actions::ActionData& data, Zelcor::Actions::Source& source);
    void hideWindow();
    void onAlertWindow(bool alert);
    void repositionOnDesktopResized();
    void onRowsInserted();
    void showWindowSettingChanged(bool on);
    void onSyncDone();
    void syncContact(Zelcor::Contacts::IContact* contact);

protected:
    bool event(QEvent* event) override;
    bool canClose() override;
    QSize minimumWindowSize() override;

private:
    void connectController();
    void buildModels(QAbstractItemModel* blfContactsModel, Providers::Factory* factory, bool transferEnabled);
    void connectAlerts(QAbstractItemModel* blfContactsModel, Utils::CommunicationsWindowManager* commsWin);
    void connectScreens();
    bool configFlag(int id) const;

    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionMgr;
    QPointer<Utils::MenuHandler> m_MenuHandler;
    Zelcor::Actions::Provider* m_ActionsProvider = nullptr;
    Zelcor::Models::BlfContactsSort* m_BlfContactsSort = nullptr;
    Zelcor::Models::SelectionHandler* m_BlfSelectionModel = nullptr;
    QItemSelectionModel* m_ItemSelectionModel = nullptr;
    Utils::BlfSelectionHandler* m_BlfSelectionHandler = nullptr;
    Utils::BlfContactsDragDropHandler* m_DragDropHandler = nullptr;
    Utils::BlfCallAlertHandler* m_BlfCallAlertHandler = nullptr;
    Zelcor::Utils::SettingsValueBool* m_ShowWindowSetting = nullptr;
    Zelcor::Utils::SettingsValueBool* m_AlwaysOnTopSetting = nullptr;
    QPointer<Dialogs::TeamTelephonyCloseDialog> m_CloseWindowDialog;
    bool m_AllowPickup = false;
};

} // namespace QML
