/*
 * Routes reads and writes of one settings row to a core detail when there is one, and to a locally
 * kept string when there is none. With a detail the item caches nothing: the getters ask the
 * detail, the setters forward to it, and its signals are relayed to the page.
 */
#include "Utils/Settings/PageContentProviders/incomingcalls/simultaneous_ring_detail_item.h"

#include "Utils/app_logging.h"
#include "zelcor/controllers/simultaneous_ring_detail.h"

namespace Utils {
namespace Settings {

using Zelcor::Controllers::SimultaneousRingDetail;

SimultaneousRingDetailItem::SimultaneousRingDetailItem(SimultaneousRingDetail* detail, bool showAnswerConfirmation,
    PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::SimultaneousRingDetail, provider, textId, parent)
    , m_Detail(detail)
    , m_ShowAnswerConfirmation(showAnswerConfirmation)
{
    if (!detail)
        return;
    CHECKED_CONNECT(
        detail, &SimultaneousRingDetail::activeChanged, this, &SimultaneousRingDetailItem::answerConfirmationChanged);
    CHECKED_CONNECT(
        detail, &SimultaneousRingDetail::phoneNumberChanged, this, &SimultaneousRingDetailItem::phoneNumberChanged);
}

bool SimultaneousRingDetailItem::getAnswerConfirmation() const
{
    return m_Detail && m_Detail->getActive();
}

QString SimultaneousRingDetailItem::getPhoneNumber() const
{
    // The QPointer clears itself when the detail is destroyed, so from then on this returns the
    // typed text, which is empty if nothing was typed.
    return m_Detail ? m_Detail->getPhoneNumber() : m_TypedPhoneNumber;
}

void SimultaneousRingDetailItem::setAnswerConfirmation(bool answerConfirmation)
{
    if (m_Detail)
        m_Detail->setActive(answerConfirmation);
}

void SimultaneousRingDetailItem::setPhoneNumber(const QString& phoneNumber)
{
    if (m_Detail) {
        // A listed number sends only a change.
        if (phoneNumber != m_Detail->getPhoneNumber())
            m_Detail->setPhoneNumber(phoneNumber);
        // There is no emit on this path: the page hears of the change through the detail's own
        // signal, connected in the constructor.
        return;
    }
    // Every finished edit of the new-number line is an attempt to add, even with the same text.
    m_TypedPhoneNumber = phoneNumber;
    emit phoneNumberChanged(m_TypedPhoneNumber);
}

} // namespace Settings
} // namespace Utils
