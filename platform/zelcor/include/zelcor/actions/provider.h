#pragma once
// The actions one source offers, as a list model: one row per accepted action the source offers
// and the configuration allows, each row holding its Action (role 338). An action is enabled
// while every registered enabler agrees. Running an action announces it with actionTriggered
// (the program carries it out) and records the request with the server; an action an enabler
// wants confirmed is announced with actionConfirmationRequired instead, with data that runs it
// without asking again once the user agrees. A call action starts its call before it is announced.

#include "zelcor/actions/action.h"
#include "zelcor/actions/enabler.h"
#include "zelcor/actions/source.h"

#include <QAbstractListModel>
#include <QList>
#include <QMultiHash>
#include <QPointer>

#include <cstddef>

class QAction;

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Actions {

class Provider : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { EnabledRole = 337, ActionRole = 338 };

    // `config`: the configuration that decides which actions exist (null: the session's).
    Provider(Sessions::SessionManagerBase* session, const Configuration::Config* config, QObject* parent = nullptr);
    ~Provider() override;

    // Display: the action's id; ActionRole: the Action*; EnabledRole: whether it may run now.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The actions this provider may list. `acceptedOrder`: rows follow `ids`; otherwise they
    // follow the order the source offers them in.
    void setAcceptedActions(const QList<Action::Id>& ids, bool acceptedOrder);
    QList<Action::Id> getAcceptedActions() const { return m_Accepted; }
    void setActionSource(Source* source);
    // A source given as an object; an object that is no Source offers nothing.
    void setActionSource(QObject* source);
    void setActionSource(std::nullptr_t) { setActionSource(static_cast<Source*>(nullptr)); }
    Source* getActionSource() const { return m_Source; }
    const Configuration::Config* getConfig() const;

    Action* getAction(int row) const;
    // The listed action of that id; null when the provider does not offer it.
    // `id` is an Action::Id.
    Q_INVOKABLE Zelcor::Actions::Action* getActionById(int id) const;
    // Whether an action of that id may run now whatever the source offers: accepted here,
    // switched on by the configuration and agreed by every enabler. For entries that start
    // something of their own (a new room) rather than act on the source.
    bool isActionAllowed(int id) const;
    // The default action, then the default call action, each when set.
    QList<Action::Id> getDefaultActions() const;
    Action::Id getDefaultAction() const { return m_DefaultAction; }
    Action::Id getDefaultCallAction() const { return m_DefaultCallAction; }

    // Runs the action of that id when it is listed and enabled.
    Q_INVOKABLE bool triggerAction(int id);
    // Runs the first default action that is listed and enabled.
    Q_INVOKABLE bool triggerDefaultAction();

    void registerActionEnabler(Enabler* enabler);
    // Keeps `action` enabled with the core action of that id (disabled while it is not listed)
    // and runs the core action when `action` is triggered. An entry with the dynamic property
    // "SUBMENU_ACTION" runs the sub-action of that index (one number of a contact, ...).
    void linkQAction(QAction* action, Action::Id id);

    // Called by Action::trigger for an enabled action of this provider.
    bool run(Action& action, ActionData data);

public slots:
    void setDefaultAction(Zelcor::Actions::Action::Id id);
    void setDefaultCallAction(Zelcor::Actions::Action::Id id);

signals:
    void actionTriggered(Zelcor::Actions::ActionData& data, Zelcor::Actions::Source& source);
    void actionConfirmationRequired(
        Zelcor::Actions::Action& action, Zelcor::Actions::ActionData& data, Zelcor::Actions::Source& source);
    void defaultActionsChanged();

private:
    void changeDefault(Action::Id& member, Action::Id id);
    // Brings the rows in line with the source's offer, moving, inserting and removing rows.
    void refresh();
    QList<ActionData> wantedActions();
    int rowOf(int id) const;
    void updateEnabled();
    bool isEnabledByEnablers(Action::Id id) const;
    bool requiresConfirmation(Action::Id id) const;
    void updateLinks(Action::Id id);
    void record(const ActionData& data, const Source& source) const;
    // Starts the call a call action stands for, with the one party of the source.
    void startCall(const ActionData& data, Source& source) const;
    // Opens the chat a chat action stands for with the parties of the source (a contact, a
    // history entry, a selection of them), brought forward.
    void startChat(const ActionData& data, Source& source) const;
    // Asks for the card of the one contact of the source a profile action stands for.
    void showProfile(const ActionData& data, Source& source) const;

    QPointer<Sessions::SessionManagerBase> m_Session;
    QPointer<const Configuration::Config> m_Config;
    QList<Action::Id> m_Accepted;
    bool m_AcceptedOrder = true;
    QPointer<Source> m_Source;
    QList<Action*> m_Rows;
    QList<QPointer<Enabler>> m_Enablers;
    QMultiHash<int, QPointer<QAction>> m_Links;
    Action::Id m_DefaultAction = Action::NoAction;
    Action::Id m_DefaultCallAction = Action::NoAction;
};

} // namespace Actions
} // namespace Zelcor
