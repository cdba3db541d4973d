#pragma once
// The main window's views. The scene's view item (named "activeView") holds the view shown: a
// show request writes its state and records the left-pane button that shows it, and the item's
// state change comes back as the active view, with the time it changed.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QQuickItem;

namespace Models {
class LeftPaneButtonsModel;
}

namespace QML {

class ViewSwitcher : public QObject
{
    Q_OBJECT

public:
    enum View { Contacts, Rooms, CallHistory, ChatHistory, Dialpad, Directory, WebButton, Ostrel, Settings };

    // `sceneRoot` gives the scene's root item, null before the scene loaded.
    ViewSwitcher(const std::function<QQuickItem*()>& sceneRoot, QObject* parent);

    // The buttons a show request records; made after this object.
    void setButtons(Models::LeftPaneButtonsModel* buttons);

    // Writes the scene's view (and the web button's `index`) and records its left-pane button;
    // the settings view has no button and records none. Without a scene only the button is recorded.
    void show(View view, int index = 0);

    // The scene's view item, its state taken as the active view; null when the scene has none.
    QQuickItem* readSceneView();
    // The scene switched to `view`; returns the view before.
    QString follow(const QString& view);

    QString activeView() const { return m_ActiveView; }
    QDateTime changedTime() const { return m_ChangedTime; }
    bool isActive(View view) const;

    static QString name(View view);

private:
    QQuickItem* viewItem() const;

    std::function<QQuickItem*()> m_SceneRoot;
    QPointer<Models::LeftPaneButtonsModel> m_Buttons;
    QString m_ActiveView;
    QDateTime m_ChangedTime;
};

} // namespace QML
