/*
 * Stores the answer to the Outlook access question, yes or no, among the user's settings; changed
 * preferences have no effect here.
 */
#include "zelcor/controllers/outlook_calendar.h"

#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace Zelcor {
namespace Controllers {

OutlookCalendar::OutlookCalendar(QObject* parent)
    : QObject(parent)
{ }

void OutlookCalendar::preferencesChanged()
{ }

void OutlookCalendar::outlookQueryResponse(bool accepted)
{
    Setting::Settings(Setting::SettingKey::User).setValue(Setting::Keys::OutlookCalendarAccess, accepted);
}

} // namespace Controllers
} // namespace Zelcor
