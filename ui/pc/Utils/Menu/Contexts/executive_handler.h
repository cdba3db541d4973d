#pragma once
// The "Executive Assistant" sub-menu of Calls: a "Call As:" label and one checkable entry per
// executive the user assists; the checked entry is the identity the user calls as. The sub-menu
// shows only when there is more than one identity to choose from.

#include "Utils/Menu/Contexts/executive_handler_base.h"

#include <QPointer>

namespace Zelcor {
namespace Utils {
class PropertyNotifier;
}
} // namespace Zelcor

namespace Utils {

class ExecutiveHandler : public ExecutiveHandlerBase
{
    Q_OBJECT
public:
    // `execContactNotifier` holds the main window's current executive call contact.
    ExecutiveHandler(MenuActionStore* store, QAbstractItemModel* model,
        Zelcor::Utils::PropertyNotifier* execContactNotifier, Menu::MenuModel* menu, QObject* parent);
    ~ExecutiveHandler() override;

protected:
    Menu::MenuItem* createMenuItem(Zelcor::Contacts::IContact* contact, int index) override;
    void modelUpdated() override;
    bool event(QEvent* event) override;

protected slots:
    void onModelReset() override;
    void onExecutiveContactChanged(QObject* contact);
    void onContactIdChanged();

private:
    void setExecutiveLabelText();

    QPointer<Zelcor::Utils::PropertyNotifier> m_ExecContactNotifier;
};

} // namespace Utils
