#pragma once
// The executive an assistant calls on behalf of: the choice the session's executive handler keeps,
// the executives list the scene's selector shows, and the menu entries that pick one by contact id.

#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Utils {
namespace Menu {
class MenuItem;
}
} // namespace Utils
namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class ExecutiveCalls : public QObject
{
    Q_OBJECT

public:
    // `listed`: the configuration offers executives, so the selector gets the executives list.
    ExecutiveCalls(Zelcor::Sessions::SessionManagerBase* session, bool listed, QObject* parent);

    // Null without the list (not offered, or no contacts).
    QAbstractItemModel* model() const { return m_Model; }
    // Null when none is chosen or the session has no executive handler.
    QObject* contact() const;
    // Ignored without an executive handler.
    void setContact(QObject* contact);
    // A menu entry carries the executive's contact id; data that is no id is ignored.
    void chooseByMenuItem(Utils::Menu::MenuItem* item);
    // The contact list's order changed: the selector's names follow it.
    void sortFieldChanged();
    // The executives' names are sorted anew (the phonetic names were switched).
    void invalidateNames();

signals:
    void contactChanged();

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    QAbstractItemModel* m_Model = nullptr;
};

} // namespace QML
