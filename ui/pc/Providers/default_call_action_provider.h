#pragma once
// Which kind of call a plain "call" gesture makes: a call from this program, a call placed from
// the user's desk phone, or a video call. Offers the kinds the session allows as checkable
// choices in a "Dialing Service" menu, keeps the choice in a user setting and announces every
// change. One per signed-in session.

#include "zelcor/actions/source.h"

#include <QList>
#include <QMap>
#include <QPointer>

class QAction;
class QMenu;

namespace Zelcor {
namespace Actions {
class Provider;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Providers {

class Factory;

class DefaultCallActionProvider : public Zelcor::Actions::Source
{
    Q_OBJECT
public:
    // No call action chosen: calls use the session's own default.
    static constexpr int NoAction = 0;

    explicit DefaultCallActionProvider(QObject* parent = nullptr);
    ~DefaultCallActionProvider() override;

    QList<Zelcor::Actions::ActionData> getActions() override;
    int getSourceType() override { return DefaultCallActionSource; }

    // Keeps the kinds of call the session offers, chooses the stored one (or the first offered)
    // and announces the choice, also when it did not change.
    void initialize(Factory* factory);
    // Re-translates the menu; called on a language change.
    void updateTexts();

    // The core action id chosen as default call action.
    int getSelectedAction() const { return m_SelectedAction; }
    // The menu of choices, made on first use; null while fewer than two kinds are offered.
    QMenu* getMenu();

    // The choice at an index (0 call, 1 call from phone, 2 video call); null once removed.
    QAction* getChoice(int index) const { return m_Actions.value(index, nullptr); }

signals:
    void defaultCallActionChanged(int actionId);

public slots:
    void actionTriggered();
    // Checks the chosen entry and stores the choice, while the menu exists.
    void setSelectedAction();

private:
    QAction* addAction(int index, QAction* action);
    static int indexOf(int coreId);
    static QString textOf(int index);

    QPointer<QMenu> m_Menu;
    QMap<int, QAction*> m_Actions;
    Zelcor::Actions::Provider* m_Provider = nullptr;
    QList<Zelcor::Actions::Action::Id> m_AcceptedActions;
    int m_SelectedAction = NoAction;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

} // namespace Providers
