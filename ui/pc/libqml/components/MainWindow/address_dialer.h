#pragma once
// Calling a bare address from the main window: a dialling shortcut of another program, the dial
// pad, a number typed into the search field and the test call each put the address on an
// address-only contact and trigger a call action of a provider whose source it is.

#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Providers {
class Factory;
}
namespace Utils {
class SelectionHandlerBase;
}
namespace Zelcor {
namespace Actions {
class ContactSourceComposite;
class Provider;
} // namespace Actions
namespace Configuration {
class Config;
}
namespace Contacts {
class IContact;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class AddressDialer : public QObject
{
    Q_OBJECT

public:
    // Makes the test-call contact and its provider when the configuration names a test number.
    AddressDialer(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory,
        const Zelcor::Configuration::Config* clientConfig, QObject* parent);
    // The contacts manager forgets its ad-hoc contacts when they go.
    ~AddressDialer() override;

    // Makes the typed-address contact; `sources` gets it, `callActions` calls it.
    void setCallTargets(Zelcor::Actions::ContactSourceComposite* sources, Zelcor::Actions::Provider* callActions);
    // The lists whose selection a shortcut call clears, so only the address takes part.
    void setSelectionsToClear(const QList<Utils::SelectionHandlerBase*>& selections);
    Zelcor::Contacts::IContact* typedAddressContact() const;

    // A shortcut's address, filtered to what a dial string holds; false when nothing callable is
    // left. Calls at once (queued) or after the user's confirmation.
    bool callShortcutAddress(const QString& address, bool confirmationRequired);
    void callAddress(const QString& address);
    // The dial pad's number: kept as the last dialled number, offered to the call actions.
    void setDialpadNumber(const QString& number);
    QString lastDialedNumber() const;
    // A number typed into the search field becomes the typed address; other text removes it.
    void setSearchText(const QString& text);
    // The typed address leaves the call actions' sources while a list's selection is used.
    void withdrawTypedAddress();

    // The test number depends on the user's language.
    void updateTestCallAddress();
    void callTestNumber();

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    const Zelcor::Configuration::Config* m_Config = nullptr;
    Zelcor::Actions::ContactSourceComposite* m_ContactSourceComposite = nullptr;
    Zelcor::Actions::Provider* m_CallActions = nullptr;
    Zelcor::Actions::Provider* m_TestCallActionsProvider = nullptr;
    QList<QPointer<Utils::SelectionHandlerBase>> m_SelectionsToClear;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> m_TypedAddressContact;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> m_TestCallContact;
    QString m_DialpadNumber;
};

} // namespace QML
