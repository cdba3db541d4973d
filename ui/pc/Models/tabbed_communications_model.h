#pragma once
// The tabs of the main window's communications area, left to right: sessions shown as tabs, the
// "New..." tab and web tabs. Which tab is current lives in the tabs' active flags. The model
// reorders tabs and carries the drag protocol by which a tab leaves for a window of its own or
// comes back from one. It never owns a tab.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QUuid>

namespace Utils {
class CommunicationSessionUiData;
class TabData;
} // namespace Utils

namespace Models {

class TabbedCommunicationsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum ItemType { ErrorTab = -1, CommsSessionTab = 0, CreationUiTab = 1, WebTab = 2 };
    Q_ENUM(ItemType)

    enum Roles {
        ItemTypeRole = Qt::UserRole + 60,
        TabDataRole = Qt::UserRole + 110,
        CommsSessionUiDataRole,
        CreationUiDataRole,
        WebTabDataRole,
    };

    explicit TabbedCommunicationsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Inserts the tab at index (clamped to the rows) and makes it current; a tab present is refused.
    void addTab(Utils::TabData* tabData, int index);
    // A tab not in the model is ignored.
    void removeTab(Utils::TabData* tabData);
    Utils::TabData* findTab(const QUuid& id) const;
    Utils::CommunicationSessionUiData* getCommsSessionUiData(int row) const;
    Utils::TabData* getDraggedTabData() const;
    // The first tab marked active, or null.
    Utils::TabData* currentTab() const;

public slots:
    // The sending tab joins the area when it is shown in a tab and leaves it otherwise.
    void onUiShowModeChanged();
    // The window a dragged tab left was destroyed: the tab joins the area at the drop place.
    void onWindowClosedAfterAttach();
    void closeActiveTab();

public:
    Q_INVOKABLE void setDraggedTabData(QObject* tabData);
    Q_INVOKABLE void setDragTargetTabData(QObject* tabData, bool moveBefore);
    Q_INVOKABLE void finalizeDrag();
    // Lets the drag finish before a window closes.
    Q_INVOKABLE void finalizeDragAsync();
    Q_INVOKABLE void setCurrentIndex(int index);
    // With moveFirst the tab first goes before the first tab; the model must not be empty then.
    Q_INVOKABLE void setCurrentTab(Utils::TabData* tabData, bool moveFirst);
    Q_INVOKABLE void setCurrentTab(Utils::TabData* tabData);
    // Rows as beginMoveRows takes them: the row goes before targetIndex; the count appends.
    Q_INVOKABLE void moveTab(int sourceIndex, int targetIndex);

signals:
    void countChanged(int count);
    void hasSessionsChanged(bool hasSessions);
    void hasTwoOrMoreTabs(bool isTwoOrMoreTabsOpen);
    void selectNextTab();
    void selectPreviousTab();
    void commsTabAttached(Utils::CommunicationSessionUiData* uiData);

private:
    ItemType itemType(Utils::TabData* tabData) const;
    int rowOf(const QObject* tab) const;
    void moveAfter(Utils::TabData* tabData, Utils::TabData* target);
    void moveBefore(Utils::TabData* tabData, Utils::TabData* target);
    // The reorder a drop inside the main window's strip asks for.
    void moveToDropTarget();
    void clearDrag();
    // Removes the row and announces the new count.
    void takeRow(int row);
    // A tab deleted while in the model leaves no dangling row.
    void onTabDestroyed(QObject* tab);

    QList<Utils::TabData*> m_TabDatas;
    QPointer<Utils::TabData> m_DraggedTabData;
    QPointer<Utils::TabData> m_DragTargetTabData;
    bool m_MoveBefore = false;
};

} // namespace Models
