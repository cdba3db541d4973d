#pragma once
// What the pages of the "New..." tab read of their tab (creationUiData), over a signed-in
// session: the real recipient model and search results of the session's contacts, a list of modes
// and a recorder of what the pages ask the tab to do. The group chats among the results are
// entries of a list given by the test.

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>
#include <QStandardItemModel>
#include <QStringList>

#include <memory>

namespace Providers {
class ProfilePictureHelper;
}
namespace Utils {
class ContactSelectionHandler;
}
namespace Zelcor {
namespace Models {
class ContactSelectionModel;
class SearchFilter;
class SearchGroups;
class SelectionHandler;
} // namespace Models
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Fixture {

// The modes of the tab as rows (display: the mode, decoration: the picture, tool tip: the name)
// and the selected one.
class CreationModes : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int selectedMode READ selectedMode WRITE setSelectedMode NOTIFY selectedModeChanged)
public:
    enum Mode { NewChat = 0, NewContact = 1, NewGroup = 2, NewMyRoomInvitation = 3 };

    CreationModes(const QList<int>& modes, int selected, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int selectedMode() const { return m_Selected; }
    void setSelectedMode(int mode);

signals:
    void selectedModeChanged(int mode);

private:
    QList<int> m_Modes;
    int m_Selected;
};

class CreationUiFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* contactModel READ contactModel CONSTANT)
    Q_PROPERTY(QObject* contactSelectionModel READ contactSelectionModel CONSTANT)
    Q_PROPERTY(QObject* selectionHandler READ selectionHandler CONSTANT)
    Q_PROPERTY(QAbstractItemModel* messageModel MEMBER m_MessageModel NOTIFY messageModelChanged)
    Q_PROPERTY(QAbstractItemModel* smileyModel MEMBER m_SmileyModel NOTIFY smileyModelChanged)
    Q_PROPERTY(QObject* historyLinksModel MEMBER m_HistoryLinksModel NOTIFY historyLinksModelChanged)
    Q_PROPERTY(QObject* profilePictureHelper READ profilePictureHelper CONSTANT)
    Q_PROPERTY(QObject* textSelectionHelper MEMBER m_TextSelectionHelper CONSTANT)
    Q_PROPERTY(QObject* contactCardData MEMBER m_ContactCardData CONSTANT)
    Q_PROPERTY(QObject* creationUiModes READ creationUiModes NOTIFY creationUiModesChanged)
    Q_PROPERTY(QObject* configXML MEMBER m_ConfigXml CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int maxGroupNameLength READ maxGroupNameLength CONSTANT)
public:
    CreationUiFixture(Zelcor::Sessions::SessionManagerBase* session, int mode);
    ~CreationUiFixture() override;

    QObject* contactModel() const;
    QObject* contactSelectionModel() const;
    QObject* selectionHandler() const;
    QObject* profilePictureHelper() const;
    QObject* creationUiModes() const { return m_Modes; }
    QString searchText() const { return m_SearchText; }
    void setSearchText(const QString& text);
    int maxGroupNameLength() const { return 256; }

    Zelcor::Models::ContactSelectionModel* recipients() const { return m_Recipients; }
    CreationModes* modes() const { return m_Modes; }
    // Adds a group chat to the results (shown for every search text).
    void addGroupChat(const QStringList& names, const QStringList& jids);
    // Adds one of the account's rooms to the group chats of the results.
    void addRoom(const QString& roomJid, const QString& name);

    Q_INVOKABLE void startChatAndCloseUi(const QString& message) { startedChats.append(message); }
    Q_INVOKABLE void createGroupAndCloseUi(const QString& groupName) { createdGroups.append(groupName); }
    Q_INVOKABLE void sendMyRoomInviteAndCloseUi() { ++invitesSent; }
    Q_INVOKABLE void joinRoomAndCloseUi(const QString& roomJid) { joinedRooms.append(roomJid); }

    QStringList searchesAsked; // every searchText written, in order
    QStringList startedChats;
    QStringList createdGroups;
    int invitesSent = 0;
    QStringList joinedRooms;

signals:
    void messageModelChanged(QAbstractItemModel* model);
    void smileyModelChanged(QAbstractItemModel* model);
    void historyLinksModelChanged(QObject* model);
    void creationUiModesChanged(QObject* modes);
    void searchTextChanged(QString text);

private:
    CreationModes* m_Modes;
    Zelcor::Models::ContactSelectionModel* m_Recipients;
    Zelcor::Models::SearchFilter* m_Filter;
    QStandardItemModel* m_GroupChats;
    Zelcor::Models::SearchGroups* m_Groups;
    Zelcor::Models::SelectionHandler* m_Results;
    QItemSelectionModel* m_ResultSelection;
    Utils::ContactSelectionHandler* m_SelectionHandler;
    Providers::ProfilePictureHelper* m_Pictures;
    QAbstractItemModel* m_MessageModel = nullptr;
    QAbstractItemModel* m_SmileyModel = nullptr;
    QObject* m_HistoryLinksModel = nullptr;
    QObject* m_TextSelectionHelper = nullptr;
    QObject* m_ContactCardData = nullptr;
    QObject* m_ConfigXml = nullptr;
    QString m_SearchText;
};

} // namespace Fixture
