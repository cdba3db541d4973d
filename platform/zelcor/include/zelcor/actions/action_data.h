#pragma once
// What a source offers for one action, and what a trigger carries: the action's id, the detail
// it applies to (a number's kind, a link), the choices below it and whether the user has already
// confirmed it.

#include "zelcor/actions/action.h"

#include <QList>
#include <QMetaType>
#include <QVariant>

namespace Zelcor {
namespace Actions {

class ActionData
{
public:
    enum ConfirmState {
        NotConfirmed = 0,
        // The user was asked and agreed: a trigger carrying it runs without asking again.
        Confirmed = 1
    };

    explicit ActionData(
        Action::Id id = Action::NoAction, int contactPropertyType = 0, const QVariant& property = QVariant());

    Action::Id getId() const { return m_Id; }

    int getConfirmState() const { return m_ConfirmState; }
    void setConfirmState(int state) { m_ConfirmState = state; }
    // The kind of detail the action applies to (20 work, 21 mobile, 22 home, 23 extension, 24
    // pager, 49 conference); 0 when the action applies to the source as a whole.
    int getContactPropertyType() const { return m_ContactPropertyType; }
    void setContactPropertyType(int type) { m_ContactPropertyType = type; }
    // A value for the action (a link to open, a flag); invalid when there is none.
    QVariant getProperty() const { return m_Property; }
    void setProperty(const QVariant& property) { m_Property = property; }
    // The choices below this action (one per number of a contact, ...).
    QList<ActionData> getSubActions() const { return m_SubActions; }
    void setSubActions(const QList<ActionData>& subActions) { m_SubActions = subActions; }

    bool operator==(const ActionData& other) const;
    bool operator!=(const ActionData& other) const { return !(*this == other); }

private:
    Action::Id m_Id;
    int m_ConfirmState = NotConfirmed;
    int m_ContactPropertyType;
    QVariant m_Property;
    QList<ActionData> m_SubActions;
};

} // namespace Actions
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Actions::ActionData)
