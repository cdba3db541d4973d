#pragma once
// What every tab of a communications area has in common: its id, its title, whether it is the
// current tab, where its UI is shown and the window that shows it. Subclasses give the icon.

#include "Utils/CommsWindow/comms_ui_defs.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWindow>

namespace Utils {

class TabData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ getTitle WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool isActiveTab READ isActiveTab WRITE setIsActiveTab NOTIFY isActiveTabChanged)
    Q_PROPERTY(
        Utils::CommsUIDefs::UiShowMode uiShowMode READ getUiShowMode WRITE setUiShowMode NOTIFY uiShowModeChanged)
    Q_PROPERTY(QString iconPath READ getIconPath NOTIFY iconPathChanged)
public:
    explicit TabData(QObject* parent = nullptr);

    virtual QString getIconPath() const = 0;
    // Records the window (none for an object that is not a window); with connectSignals the
    // tab's closeWindow also closes it.
    virtual void connectWindowSpecificSignals(QObject* window, bool connectSignals);
    // Undoes the connections of connectWindowSpecificSignals; the window stays recorded.
    virtual void disconnectWindowSpecificSignals();

    QUuid getId() const { return m_Id; }

    // The custom title while it is not empty, else the plain title.
    QString getTitle() const;
    void setTitle(const QString& title);
    void setCustomTitle(const QString& customTitle);

    bool isActiveTab() const { return m_IsActiveTab; }
    void setIsActiveTab(bool active);

    CommsUIDefs::UiShowMode getUiShowMode() const { return m_UiShowMode; }
    void setUiShowMode(CommsUIDefs::UiShowMode mode);

    QWindow* getWindow() const { return m_Window.data(); }
    void setWindow(QWindow* window) { m_Window = window; }

public slots:
    // Asks for the tab to be closed; true when the close may proceed.
    virtual bool closeUi();

signals:
    void isActiveTabChanged(bool active);
    void uiShowModeChanged();
    void closeTab();
    void closeWindow();
    void titleChanged(QString title);
    void uiShowChanged(bool shown);
    void detachTab();
    void iconPathChanged();

private:
    void updateTitleMember(QString& member, const QString& text);

    const QUuid m_Id;
    QString m_Title;
    QString m_CustomTitle;
    bool m_IsActiveTab = false;
    CommsUIDefs::UiShowMode m_UiShowMode = CommsUIDefs::NoUiShown;
    QPointer<QWindow> m_Window;
};

} // namespace Utils
