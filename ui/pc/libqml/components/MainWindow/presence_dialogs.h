#pragma once
// The main window's availability dialogs: whether the scene shows the advanced presence dialog,
// the recent numbers its forwarding fields offer (made when it first opens), and the availability
// menu's entry for the presence rules, added once the chat session offers them.

#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Models {
class RecentNumbersModel;
}
namespace Utils {
class PresenceHelper;
}
namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class PresenceDialogs : public QObject
{
    Q_OBJECT

public:
    PresenceDialogs(Zelcor::Sessions::SessionManagerBase* session, Utils::PresenceHelper* presence, QObject* parent);

    bool isAdvancedShown() const { return m_AdvancedShown; }
    void setAdvancedShown(bool shown);
    // Null until the advanced dialog first opens over a session.
    QAbstractItemModel* recentNumbers() const;
    void openAdvanced();
    // The availability menu's entry for the presence rules: presenceRulesAsked when it is chosen.
    void addPresenceRulesEntry();

signals:
    void advancedShownChanged(bool shown);
    void recentNumbersChanged();
    void presenceRulesAsked();

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    QPointer<Utils::PresenceHelper> m_Presence;
    Models::RecentNumbersModel* m_RecentNumbers = nullptr;
    bool m_AdvancedShown = false;
};

} // namespace QML
