#pragma once
// The state behind one contact card: the contact shown, the card's mode, the card's actions, its
// ordered fields, and the match of the contact with the directory. Adding, importing from the
// directory and deleting ask the user through message windows.

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/utils/shared_pointer.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QAbstractItemModel;

namespace Dialogs {
class MessageWindow;
}
namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Actions {
class ActionData;
class Provider;
class Source;
} // namespace Actions
namespace Configuration {
class Config;
}
namespace Controllers {
namespace Search {
class ContactSyncResult;
class SearchController;
} // namespace Search
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class FieldProxyModel;

class ContactCardData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ getMode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool addOrEditMode READ isAddOrEditMode NOTIFY modeChanged)
    Q_PROPERTY(bool xmppEnabled READ isXmppEnabled CONSTANT)
    Q_PROPERTY(bool syncingPossible READ isSyncingPossible NOTIFY syncingPossibleChanged)
    Q_PROPERTY(
        bool importFromDirectoryPossible READ isImportFromDirectoryPossible NOTIFY importFromDirectoryPossibleChanged)
    Q_PROPERTY(QAbstractItemModel* actionsProvider READ getActionsProviderModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* fieldsModel READ getFieldsModel CONSTANT)
    Q_PROPERTY(Zelcor::Contacts::IContact* contact READ getContact NOTIFY contactChanged)
    Q_PROPERTY(bool ownContactCard READ isOwnContactCard CONSTANT)
public:
    ContactCardData(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, Zelcor::Contacts::IContact* contact,
        const Zelcor::Configuration::Config* config, Providers::Factory* factory,
        Zelcor::Controllers::Search::SearchController* searchController, QObject* parent = nullptr);
    ~ContactCardData() override;

    int getMode() const { return m_Mode; }
    // A read-only card turns every shown mode into ReadOnlyMode; 0 still hides it.
    void setMode(int mode);
    bool isAddOrEditMode() const;
    bool isXmppEnabled() const;
    bool isSyncingPossible() const { return m_SyncingPossible; }
    bool isImportFromDirectoryPossible() const { return m_ImportFromDirectoryPossible; }
    Zelcor::Actions::Provider* getActionsProvider() const { return m_ActionsProvider; }
    QAbstractItemModel* getActionsProviderModel() const;
    QAbstractItemModel* getFieldsModel() const;
    Zelcor::Contacts::IContact* getContact() const { return m_Contact.data(); }
    bool isOwnContactCard() const;

    void setContact(Zelcor::Contacts::IContact* contact);
    // Shows the contact in that mode: it becomes the source of the card's actions and is matched
    // with the directory.
    void setContactAndMode(Zelcor::Contacts::IContact* contact, int mode);
    void showContact(Zelcor::Contacts::ContactPtr contact, int mode) { setContactAndMode(contact.data(), mode); }

    // The shown contact's value of a field (Models::FieldData::FieldType), and its change.
    Q_INVOKABLE QString fieldValue(int fieldType) const;
    Q_INVOKABLE void setFieldValue(int fieldType, const QString& value);

    // A non-modal message window with the button Ok.
    Q_INVOKABLE void showMessageBox(const QString& message, const QString& title);
    // True (after telling the user) when another stored contact has the shown contact's IM Address.
    Q_INVOKABLE bool checkIfContactExists();

signals:
    void modeChanged();
    void syncingPossibleChanged();
    void importFromDirectoryPossibleChanged();
    void contactAdded();
    void contactChanged();
    void close();
    void saveDetails();
    void cancelEdit();

public slots:
    void addContact();
    void importFromDirectory();

protected slots:
    void deleteContact();
    void onContactRemoved(Zelcor::Contacts::IContact& contact);
    void contactActionTriggered(Zelcor::Actions::ActionData& action, Zelcor::Actions::Source& source);
    void trySyncing(int fieldType);
    void onSyncDone();
    void matchFoundDialogAnswered(bool accept);
    void clearContactJid();

protected:
    bool event(QEvent* event) override;

private:
    Zelcor::Contacts::IContact* contactToShow(Zelcor::Contacts::IContact* given);
    Zelcor::Contacts::IContact* makeDisposableCopy(Zelcor::Contacts::IContact* given);
    bool isReadOnly() const;
    bool isAutomaticContactSource() const;
    bool configFlag(int id) const;
    bool keepOnTop() const;
    void setSyncingPossible(bool possible);
    void setImportFromDirectoryPossible(bool possible);
    // Directory matching (contactcard_data_sync.cpp).
    void syncContactIfPossible();
    Zelcor::Controllers::Search::ContactSyncResult* startSync(const QList<int>& keys);
    void showMatchFoundDialog();
    void applySyncProperties();
    // Adding (contactcard_data_add.cpp).
    bool hasNothingToAdd() const;
    void commitAdd();
    // Puts the contact into the user's group of that name (any case); nothing for an empty name.
    void joinGroupNamed(Zelcor::Contacts::IContact* contact, const QString& groupName) const;
    void joinGroupWhenStored(Zelcor::Contacts::IContact* shown, const QString& groupName);
    Dialogs::MessageWindow* showOkMessage(const QString& title, const QString& text);

    QPointer<Zelcor::Contacts::IContact> m_Contact;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_ContactsManager;
    const Zelcor::Configuration::Config* m_Config;
    int m_Mode = 0;
    Zelcor::Actions::Provider* m_ActionsProvider = nullptr;
    QPointer<Providers::Factory> m_ActionsProviderFactory;
    FieldProxyModel* m_FieldProxyModel = nullptr;
    bool m_SyncingPossible = false;
    bool m_ImportFromDirectoryPossible = false;
    QPointer<Zelcor::Controllers::Search::SearchController> m_SearchController;
    QMap<int, QVariant> m_SyncProperties;
    bool m_AddingContact = false;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
};

} // namespace Utils
