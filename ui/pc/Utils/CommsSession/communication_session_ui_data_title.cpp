// CommunicationSessionUiData: the tab's icon, and its party for the title and the contact card.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Providers/branded_image_provider.h"
#include "Utils/CommsSession/session_contact_card.h"
#include "Utils/CommsSession/session_title.h"
#include "Utils/app_logging.h"
#include "zelcor/media_engine/call_base_ptr.h"

namespace Utils {

namespace {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

} // namespace

// The title follows the contact first and returns the one it found. When it has none, the contact
// card keeps its former contact rather than being emptied.
void CommunicationSessionUiData::contactChanged()
{
    Zelcor::Contacts::IContact* contact = m_Title->followContact();
    if (contact)
        m_ContactCard->setContact(contact);
}

// Empty without a call, so a chat-only session has no icon from here. Video and video conference
// calls share the video icon, and every other call type gets the audio one. The path prefix comes
// from the branded image provider, so it must not be hard-coded.
QString CommunicationSessionUiData::getIconPath() const
{
    const CallBasePtr* call = m_Session ? m_Session->getCall() : nullptr;
    if (!call)
        return QString();
    const int type = call->getCallType();
    const bool video = type == CallBasePtr::Video || type == CallBasePtr::VideoConference;
    return Providers::BrandedImageProvider::instance()->pathPrefix()
        + (video ? QStringLiteral("windows/MainWindow/Tabs/video.png")
                 : QStringLiteral("windows/MainWindow/Tabs/audio_call.png"));
}

} // namespace Utils
