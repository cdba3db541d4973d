// Application: the session's presence when it opens: the availability menu in the tray, the
// location reports reaching the presence helper, and the add-in interface setting presence.

#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/presence_helper.h"
#include "application.h"
#include "tray.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/services/xmpp/xmpp_presence_controller.h"
#include "zelcor/sessions/session_manager_base.h"

using Zelcor::Controllers::IPresenceController;
using Zelcor::Sessions::SessionManagerBase;

// Ties a newly opened session's presence to the rest of the program through Qt signal connections.
// Location reports run from the session's presence controller to the presence helper, and for XMPP
// the user's own location changes run back the other way. Presence and free text set through the
// add-in interface go straight to the presence data of the user's own contact. Parts that do not
// exist, such as a session's presence controller, are skipped without a message.
Utils::PresenceHelper* Application::presenceHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getPresenceHelper() : nullptr;
}

void Application::connectSessionPresenceController(SessionManagerBase& session)
{
    if (IPresenceController* controller = session.presenceController())
        CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionClosed, controller, &IPresenceController::uninitialize);
}

void Application::connectSessionPresence(SessionManagerBase& session, Utils::PresenceHelper* helper)
{
    // Without a helper only the tray menu and the location links are dropped; the add-in links
    // further down do not need it.
    if (helper) {
        if (m_Tray)
            m_Tray->addSubMenu(helper->getAvailabilityMenu());
        if (IPresenceController* controller = session.presenceController()) {
            if (Zelcor::Utils::Location::Handler* location = controller->getLocationHandler()) {
                CHECKED_CONNECT(location, &Zelcor::Utils::Location::Handler::soapActionLocationReceived, helper,
                    &Utils::PresenceHelper::cbSoapActionLocationReceived);
                CHECKED_CONNECT(location, &Zelcor::Utils::Location::Handler::pubsubLocationReceived, helper,
                    &Utils::PresenceHelper::cbXmppLocationReceived);
            }
            if (controller->useSuperPresence())
                CHECKED_CONNECT(controller, &IPresenceController::ownLocationReceived, helper,
                    &Utils::PresenceHelper::onOwnLocationReceived);
            // The cast gives null for a controller of another kind, so only an XMPP controller
            // hears of location changes coming from the helper.
            if (auto* xmpp = qobject_cast<Zelcor::Services::Xmpp::XmppPresenceController*>(controller))
                CHECKED_CONNECT(helper, &Utils::PresenceHelper::ownLocationChanged, xmpp,
                    &Zelcor::Services::Xmpp::XmppPresenceController::ownLocationChanged);
        }
    }

    if (!m_ApiProviderController)
        return;
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts = session.contactsManager();
    const Zelcor::Contacts::ContactPtr own = contacts ? contacts->getContact(0) : Zelcor::Contacts::ContactPtr();
    // Each step can yield null: no contacts manager, no own contact, no presence data. The
    // receiver is the presence object, so Qt drops both links when it is destroyed, even if the
    // sender lives on.
    if (Zelcor::Presence::PresenceData* presence = own ? own->getPresenceData() : nullptr) {
        CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::setPresence, presence,
            &Zelcor::Presence::PresenceData::publishInternalPresence);
        CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::setFreeText, presence,
            &Zelcor::Presence::PresenceData::setStatusText);
    }
}
