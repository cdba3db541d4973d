#pragma once
// What the main window does with the contacts selected in its list: removing them (after asking)
// and putting them into a group or taking them out.

#include <QObject>
#include <QPointer>

namespace Providers {
class Factory;
}
namespace Utils {
class ContactSelectionHandler;
}
namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class ContactOperations : public QObject
{
    Q_OBJECT

public:
    // `factory` says whether the question stays on top; may be null.
    ContactOperations(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory,
        Utils::ContactSelectionHandler* selection, QObject* parent);

    void removeSelectedContacts();
    void addSelectionToGroup(int groupId);
    void removeSelectionFromGroup(int groupId);

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    Providers::Factory* m_ProvidersFactory = nullptr;
    QPointer<Utils::ContactSelectionHandler> m_ContactSelectionHandler;
};

} // namespace QML
