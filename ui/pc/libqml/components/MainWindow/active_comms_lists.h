#pragma once
// The main window's two lists of the session's active communications: the calls and chats, and
// the meetings. Both filter one model, newest first, and each has its selection; both select the
// session the controller reports as active.

#include <QObject>

class QItemSelectionModel;

namespace Utils {
class ActiveSelectionHandler;
}
namespace Zelcor {
namespace Controllers {
class CommsSessionController;
}
namespace Models {
class ActiveCommsFilter;
class ActiveCommsModel;
class SelectionHandler;
} // namespace Models
} // namespace Zelcor

namespace QML {

class ActiveCommsLists : public QObject
{
    Q_OBJECT

public:
    struct List
    {
        Zelcor::Models::ActiveCommsFilter* filter = nullptr;
        // The filter as the scene's list, with its selection.
        Zelcor::Models::SelectionHandler* model = nullptr;
        QItemSelectionModel* selection = nullptr;
        Utils::ActiveSelectionHandler* handler = nullptr;
    };

    // Without a controller (no session) both lists stay empty.
    ActiveCommsLists(Zelcor::Controllers::CommsSessionController* comms, QObject* parent);

    Zelcor::Models::ActiveCommsModel* model() const { return m_Model; }
    const List& communications() const { return m_Communications; }
    const List& meetings() const { return m_Meetings; }

private:
    List makeList(bool meetings);

    Zelcor::Models::ActiveCommsModel* m_Model = nullptr;
    List m_Communications;
    List m_Meetings;
};

} // namespace QML
