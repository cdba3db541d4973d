// CreationUiData: the chat New Chat would continue with the people picked, shown under the "To"
// field with its history links.

#include "Utils/CommsWindow/creation_ui_data.h"

#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/chat_types.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/databases/comms.h"
#include "zelcor/models/chat_history_links_model.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

#include <algorithm>

namespace Utils {

namespace Ids = Zelcor::Configuration::Ids;
using Zelcor::Controllers::ChatType::GroupChat;
using Zelcor::Controllers::ChatType::OneToOne;

// Finds the conversation that belongs to the people picked and rebuilds the models that show it.
// Each selection change runs onSelectedContactsChanged, which drops the old models, asks
// previewContextId for the conversation and passes that id to the new chat model and to the
// history links. The chat and message models are replaced each time, while the sorted model and
// the links model are made once and pointed at the new data.
qint64 CreationUiData::previewContextId() const
{
    Zelcor::Databases::Comms* database = m_SessionManager ? m_SessionManager->commsDatabase() : nullptr;
    if (!database || m_ContactSelectionModel->hasInvalidNames())
        return -1;
    QStringList jids = m_ContactSelectionModel->getContactJids();
    if (jids.size() == 1)
        return database->getContextId(jids.first(), OneToOne, false);
    if (jids.size() < 2)
        return -1;
    // A conversation with several people includes the user.
    const Zelcor::Sessions::XmppSession* xmpp = m_SessionManager->getXmppSession();
    const QString ownJid = xmpp ? xmpp->getOwnJid() : QString();
    if (!ownJid.isEmpty() && !jids.contains(ownJid))
        jids.append(ownJid);
    // The order of picking must not matter: with bob as the user, picking carol then ann, or ann
    // then carol, both give ann, bob, carol.
    std::sort(jids.begin(), jids.end());
    return database->getContextId(jids, GroupChat, false);
}

void CreationUiData::onSelectedContactsChanged()
{
    // Taken apart from the outside in: the sorted model lets go of the message model, which is
    // deleted before the chat model it was built on.
    if (m_SortedMessageModel)
        m_SortedMessageModel->setSourceModel(nullptr);
    delete m_MessageModel;
    m_MessageModel = nullptr;
    delete m_ChatModel;
    m_ChatModel = nullptr;

    const qint64 contextId = previewContextId();
    // The test is on addresses, not on the id, so people without a conversation yet still get a
    // chat model, with -1 as its context.
    if (!m_ContactSelectionModel->getContactJids().isEmpty() && m_SessionManager) {
        const Zelcor::Controllers::XmppChatController* chats = m_SessionManager->xmppChatController();
        // The setting is negated: when NewChatWithoutHistory is on, the model gets false.
        m_ChatModel = new Zelcor::Models::ChatModel(m_SessionManager->commsDatabase(),
            chats ? chats->getSmileys() : nullptr, contextId, !configFlag(Ids::NewChatWithoutHistory), this);
        m_ChatModel->init();
        m_MessageModel
            = new Models::Chat::MessageModel(m_ChatModel, nullptr, nullptr, m_SessionManager->contactsManager(), this);
        if (!m_SortedMessageModel)
            m_SortedMessageModel = new Models::Chat::SortedMessageModel(this);
        m_SortedMessageModel->setSourceModel(m_MessageModel);
        m_SortedMessageModel->sort(0, Qt::AscendingOrder);
        emit messageModelChanged(m_SortedMessageModel);
    }
    // Sent for an empty selection too, because the earlier smiley model went with its chat model
    // and readers must now get null.
    emit smileyModelChanged(smileyModel());
    updateHistoryLinks(contextId);
}

// The first call creates the model and announces it. Later calls keep the same object, so they
// reload its links and send no change signal. An id of -1 is passed on as it is.
void CreationUiData::updateHistoryLinks(qint64 contextId)
{
    if (m_HistoryLinksModel) {
        m_HistoryLinksModel->setMessageContextId(contextId);
        m_HistoryLinksModel->initializeLinks();
        return;
    }
    const Zelcor::Configuration::Config* config = sessionConfig();
    m_HistoryLinksModel = new Zelcor::Models::ChatHistoryLinksModel(contextId, -1, false,
        m_SessionManager ? m_SessionManager->commsDatabase() : nullptr,
        config ? config->value(Ids::MessageRetentionDays).toInt() : 0, false, this);
    emit historyLinksModelChanged(m_HistoryLinksModel);
}

} // namespace Utils
