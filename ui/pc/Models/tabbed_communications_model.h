#pragma once
// The tabs of one communications area: sessions shown as tabs, "New..." tabs and web tabs. A tab
// added goes first and becomes the current tab; a session tab joins and leaves with its show mode.

#include <QAbstractListModel>
#include <QList>
#include <QUuid>

namespace Utils {
class CommunicationSessionUiData;
class TabData;
} // namespace Utils

namespace Models {

class TabbedCommunicationsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
public:
    enum Roles { CommsSessionUiDataRole = 367 };

    explicit TabbedCommunicationsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Inserts the tab at index (clamped) and makes it current; a tab present already is refused.
    void addTab(Utils::TabData* tab, int index = 0);
    void removeTab(Utils::TabData* tab);
    Utils::TabData* getTab(const QUuid& id) const;
    bool contains(const Utils::TabData* tab) const { return m_Tabs.contains(const_cast<Utils::TabData*>(tab)); }
    // Makes a tab of the model current, moving it first when asked.
    void setCurrentTab(Utils::TabData* tab, bool moveFirst);
    Utils::TabData* currentTab() const;
    int currentIndex() const { return m_Tabs.indexOf(m_Current); }

public slots:
    // The sending session tab joins the area when it is shown in a tab and leaves it otherwise.
    void onUiShowModeChanged();

signals:
    void currentIndexChanged();
    // A session's tab was dropped into this area from its own window.
    void commsTabAttached(Utils::CommunicationSessionUiData* uiData);

private:
    void removeObject(QObject* tab);
    void makeCurrent(Utils::TabData* tab);

    QList<Utils::TabData*> m_Tabs;
    Utils::TabData* m_Current = nullptr;
};

} // namespace Models
