#pragma once
// The contact actions of the selection contexts (the main window's Contacts menu and its
// communication entries): the label names what is selected, every contact action is switched
// off while an active communication is selected, and the bindings follow the store's window.

#include "Utils/Menu/Contexts/contact_actions_handler.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

namespace Zelcor {
namespace Actions {
class SourceComposite;
}
namespace Utils {
class PropertyNotifier;
}
} // namespace Zelcor

namespace Utils {

class SelectionActionsHandler : public ContactActionsHandler
{
    Q_OBJECT
    Q_PROPERTY(QString selectionAsString READ selectionAsString NOTIFY selectionAsStringChanged)
public:
    SelectionActionsHandler(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent);
    static ContactActionsHandler* create(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent);

    // "Alice and Bob", "<first> and 3 others", "My Room", "No contact(s) selected", ...
    QString selectionAsString() const;

    void setUpMenuItems(bool groupsOnly) override;
    bool handleContext(const ContactContext& context) override;

signals:
    void selectionAsStringChanged();

public slots:
    void onWindowChanged(const QObject* window);

protected:
    bool event(QEvent* event) override;

private:
    QPointer<Zelcor::Actions::SourceComposite> m_ActiveCommsSource;
    // One per selected name, carrying the "context" type of the source it came from.
    QList<QSharedPointer<Zelcor::Utils::PropertyNotifier>> m_NameNotifiers;
};

} // namespace Utils
