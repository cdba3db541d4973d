#pragma once
// Shows a menu model as a native QMenu: one QAction per row, one QMenu per sub-menu; triggering
// a native action triggers its entry.

#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace Utils {
namespace Menu {

class MenuItem;
class MenuModel;

class MenuAdapter : public QObject
{
    Q_OBJECT
public:
    // windowContext: entries whose context shares a bit with it carry their shortcuts (-1: all).
    MenuAdapter(MenuModel* model, QObject* menuOrMenuBar, int windowContext);

private:
    void fillMenu(MenuModel* model, QMenu* menu);

    int m_WindowContext;
    QPointer<QObject> m_MenuObject;
};

} // namespace Menu
} // namespace Utils
