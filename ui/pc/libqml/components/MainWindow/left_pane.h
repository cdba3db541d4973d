#pragma once
// The main window's left pane: its view buttons in their configured order (the Ostrel button only
// while that view is on) and the error banners above them, which follow the session, the
// directory's sign-in and whether new communications may start.

#include <QObject>

namespace Models {
class ErrorInfoModel;
class LeftPaneButtonFilter;
class LeftPaneButtonsModel;
} // namespace Models
namespace Zelcor {
namespace Actions {
class CommsSessionWatcherEnabler;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class LeftPane : public QObject
{
    Q_OBJECT

public:
    // Session and watcher may be null: no banners follow what is missing.
    LeftPane(Zelcor::Sessions::SessionManagerBase* session, Zelcor::Actions::CommsSessionWatcherEnabler* watcher,
        QObject* parent);

    Models::LeftPaneButtonsModel* buttons() const { return m_Buttons; }
    // The buttons the scene shows.
    Models::LeftPaneButtonFilter* sortedButtons() const { return m_SortedButtons; }
    Models::ErrorInfoModel* errors() const { return m_Errors; }

    // The Ostrel view was switched on or off.
    void ostrelEnabledChanged();

private:
    void connectErrors(
        Zelcor::Sessions::SessionManagerBase* session, Zelcor::Actions::CommsSessionWatcherEnabler* watcher);

    Models::ErrorInfoModel* m_Errors = nullptr;
    Models::LeftPaneButtonsModel* m_Buttons = nullptr;
    Models::LeftPaneButtonFilter* m_SortedButtons = nullptr;
};

} // namespace QML
