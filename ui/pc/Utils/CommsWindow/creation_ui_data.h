#pragma once
// The "New..." tab: start a chat with one or more people, add a contact, add a group or invite
// people to the user's meeting room. The "To" field's text filters the stored contacts and, after
// a pause in typing, searches the directory; the people picked show the chat that New Chat would
// continue. The tab closes itself once its work is done; the user's own close is confirmed first.

#include "Models/creation_ui_modes.h"
#include "Utils/CommsWindow/tab_data.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/utils/shared_pointer.h"

#include <QPointer>

class QAbstractItemModel;
class QTimer;

namespace Dialogs {
class MessageWindow;
}
namespace Models {
namespace Chat {
class MessageModel;
class SortedMessageModel;
} // namespace Chat
} // namespace Models
namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Contacts {
class Contacts;
class GroupImpl;
} // namespace Contacts
namespace Models {
class ChatHistoryLinksModel;
class ChatModel;
class ContactGroupSortProxy;
class ContactSelectionModel;
class GroupMessagingsFilter;
class SearchFilter;
class SearchGroups;
class SelectionHandler;
} // namespace Models
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class ContactCardData;
class ContactSelectionHandler;
class TextFieldActionsHandler;
class TextSelectionHelper;
namespace Search {
class SearchManager;
}

class CreationUiData : public TabData
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* contactModel READ contactModel CONSTANT)
    Q_PROPERTY(
        QAbstractItemModel* contactSelectionModel READ contactSelectionModelItems NOTIFY contactSelectionModelChanged)
    Q_PROPERTY(QObject* selectionHandler READ selectionHandler CONSTANT)
    Q_PROPERTY(QAbstractItemModel* messageModel READ messageModel NOTIFY messageModelChanged)
    Q_PROPERTY(QAbstractItemModel* smileyModel READ smileyModel NOTIFY smileyModelChanged)
    Q_PROPERTY(QObject* historyLinksModel READ historyLinksModel NOTIFY historyLinksModelChanged)
    Q_PROPERTY(QObject* profilePictureHelper READ profilePictureHelper CONSTANT)
    Q_PROPERTY(QObject* textSelectionHelper READ textSelectionHelper CONSTANT)
    Q_PROPERTY(QObject* contactCardData READ contactCardData CONSTANT)
    Q_PROPERTY(QObject* creationUiModes READ creationUiModes NOTIFY creationUiModesChanged)
    Q_PROPERTY(QObject* configXML READ configXml CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int maxGroupNameLength READ maxGroupNameLength CONSTANT)
public:
    static constexpr int MaxGroupNameLength = 256;
    // Typing pauses this long before the directory is searched.
    static constexpr int SearchDelayMs = 1000;
    // The search-result group of the conversations with several people and the account's rooms.
    static constexpr int GroupChatsGroupId = 16777207;

    CreationUiData(Providers::Factory* factory, Zelcor::Sessions::SessionManagerBase* sessionManager,
        Models::CreationUiModes::Mode mode, QObject* parent = nullptr);
    ~CreationUiData() override;

    QString getIconPath() const override;

    QAbstractItemModel* contactModel() const;
    Zelcor::Models::ContactSelectionModel* contactSelectionModel() const { return m_ContactSelectionModel; }
    QAbstractItemModel* contactSelectionModelItems() const;
    QObject* selectionHandler() const;
    QAbstractItemModel* messageModel() const;
    QAbstractItemModel* smileyModel() const;
    QObject* historyLinksModel() const;
    QObject* profilePictureHelper() const;
    QObject* textSelectionHelper() const;
    QObject* contactCardData() const;
    ContactCardData* getContactCardData() const { return m_ContactCardData; }
    QObject* creationUiModes() const;
    Models::CreationUiModes* getCreationUiModes() const { return m_CreationUiModes; }
    QObject* configXml() const;
    QString searchText() const { return m_SearchText; }
    void setSearchText(const QString& text);
    int maxGroupNameLength() const { return MaxGroupNameLength; }
    Search::SearchManager* searchManager() const { return m_SearchManager; }
    Zelcor::Contacts::GroupImpl* groupChatsGroup() const { return m_GroupChatsGroup; }
    Zelcor::Models::GroupMessagingsFilter* groupMessagingsFilter() const { return m_GroupMessagingsFilter; }
    Zelcor::Models::SearchGroups* searchGroups() const { return m_SearchGroups; }
    Zelcor::Models::SearchFilter* searchFilter() const { return m_SearchFilter; }
    Zelcor::Models::ChatModel* chatModel() const { return m_ChatModel; }
    Dialogs::MessageWindow* closeConfirmation() const;
    TextFieldActionsHandler* getTextFieldActionsHandler() const { return m_TextFieldActionsHandler; }

    Q_INVOKABLE void startChatAndCloseUi(const QString& message);
    Q_INVOKABLE void createGroupAndCloseUi(const QString& groupName);
    Q_INVOKABLE void sendMyRoomInviteAndCloseUi();
    // A room chosen among the group chats: the user joins it and the tab goes.
    Q_INVOKABLE void joinRoomAndCloseUi(const QString& roomJid);

signals:
    void messageModelChanged(QAbstractItemModel* model);
    void smileyModelChanged(QAbstractItemModel* model);
    void historyLinksModelChanged(QObject* model);
    void creationUiModesChanged(QObject* modes);
    void contactSelectionModelChanged(QAbstractItemModel* model);
    void searchTextChanged(QString text);
    void startChat(QString message);

public slots:
    void onSelectedContactsChanged();
    void onSelectedModeChanged(Models::CreationUiModes::Mode mode);
    // Always false: the tab goes only when the user confirms.
    bool closeUi() override;
    void searchTextChangedDelayed();
    void addSearchModelsToPodHandler();

protected:
    bool event(QEvent* event) override;

private:
    void initContactSearch();
    void initContactCard();
    void initGroupChats();
    void retranslate();
    bool isGroupMessagingAvailable() const;
    bool configFlag(int id) const;
    // The session's configuration; null without a session.
    const Zelcor::Configuration::Config* sessionConfig() const;
    // The session's contacts store; an empty handle without a session.
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsStore() const;
    // The chat context New Chat would continue for the picked people; -1 for none.
    qint64 previewContextId() const;
    void updateHistoryLinks(qint64 contextId);

    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    Zelcor::Models::SearchFilter* m_SearchFilter = nullptr;
    Search::SearchManager* m_SearchManager = nullptr;
    Zelcor::Models::SearchGroups* m_SearchGroups = nullptr;
    Zelcor::Models::ContactGroupSortProxy* m_ContactGroupSortProxy = nullptr;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup> m_MyContactsGroup;
    Zelcor::Models::SelectionHandler* m_ContactModel = nullptr;
    QTimer* m_SearchTextChangedDelay = nullptr;
    QString m_SearchText;
    ContactSelectionHandler* m_ContactSelectionHandler = nullptr;
    Zelcor::Models::ChatModel* m_ChatModel = nullptr;
    Models::Chat::MessageModel* m_MessageModel = nullptr;
    Models::Chat::SortedMessageModel* m_SortedMessageModel = nullptr;
    Zelcor::Models::GroupMessagingsFilter* m_GroupMessagingsFilter = nullptr;
    Zelcor::Contacts::GroupImpl* m_GroupChatsGroup = nullptr;
    TextSelectionHelper* m_TextSelectionHelper = nullptr;
    ContactCardData* m_ContactCardData = nullptr;
    Zelcor::Models::ChatHistoryLinksModel* m_HistoryLinksModel = nullptr;
    Models::CreationUiModes* m_CreationUiModes = nullptr;
    Zelcor::Models::ContactSelectionModel* m_ContactSelectionModel = nullptr;
    QPointer<Dialogs::MessageWindow> m_CloseConfirmationDialog;
    QPointer<Providers::Factory> m_Factory;
    TextFieldActionsHandler* m_TextFieldActionsHandler = nullptr;
};

} // namespace Utils
