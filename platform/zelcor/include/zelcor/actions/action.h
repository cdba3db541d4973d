#pragma once
// One action the core library offers on a source (a contact, a session, a selection of them).
// A provider owns its actions: each tells whether it may run now and runs through the provider,
// which asks for a confirmation first when one is needed. QML tells the actions apart by their
// ids (Action.Call, Action.Chat, ...).

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;

namespace Zelcor {
namespace Actions {

class ActionData;
class Provider;

class Action : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabled)
public:
    // The numbering is this core library's own; 0 names no action.
    enum Id {
        NoAction = 0,
        AnswerCall = 1,
        AnswerCallFromPhone = 2,
        Chat = 3,
        Call = 4, // the default call action
        VideoCall = 5,
        QviCall = 6, // a call placed from the user's phone through the server's interface
        Webcollab = 7, // share the screen
        JoinRoom = 8,
        InviteToMyRoom = 9,
        JoinHangout = 10,
        SendFile = 11,
        Email = 12,
        ViewOstrel = 13,
        HideOstrel = 14,
        CopyDetail = 15,
        AddFavourite = 16,
        RemoveFavourite = 17,
        ViewProfile = 18,
        EditProfile = 19,
        AddContact = 20,
        Subscribe = 21,
        Unsubscribe = 22,
        OpenWebAddress = 23,
        RemoveContact = 24,
        CallPark = 25,
        CallParkRetrieve = 26,
        CallParkRetrieveQvi = 27,
        CallPull = 28,
        TestCall = 30,
        EndAllCalls = 31,
        EndAllChats = 32,
        Conference = 33,
        Transfer = 34,
        CopyGuestLink = 35,
        EmailGuestLink = 36,
        ResetGuestLink = 37,
        CallCenterQueues = 38,
        WebPop = 39 // open the remote party's information page
    };
    Q_ENUM(Id)

    Action(Provider* provider, const ActionData& data, QObject* parent = nullptr);
    ~Action() override;

    static QString enumToString(Id id);
    // Whether a number names an action (NoAction names none).
    static bool isValid(int id);
    // Actions that start or join a communication (or a medium of one).
    static bool isCommunicationAction(int id);
    // Actions the contact card carries out itself (profile, information pane).
    static bool isContactCardAction(int id);

    Id getId() const;
    bool isEnabled() const { return m_Enabled; }
    // What the source offers for this action: its sub-actions (one per number, ...) included.
    ActionData getActionData() const;
    Provider* getProvider() const;

    // Runs the action with its own data; false when it is disabled or has no provider.
    Q_INVOKABLE bool trigger() const;
    bool trigger(const ActionData& data) const;
    // Which of the source's details the next trigger uses (a number's kind, ...).
    Q_INVOKABLE void setContactPropertyType(int type);

    // Keeps `action` enabled with this action, and runs this action when it is triggered.
    void linkQAction(QAction* action) const;

    // Driven by the provider.
    void setEnabled(bool enabled);
    void setActionData(const ActionData& data);

signals:
    void enabled(bool enabled);

private:
    QPointer<Provider> m_Provider;
    std::unique_ptr<ActionData> m_Data;
    bool m_Enabled = false;
};

} // namespace Actions
} // namespace Zelcor

// ActionData names its ids by Action::Id, so it follows the class.
#include "zelcor/actions/action_data.h"
