#include "zelcor/controllers/outlook_calendar.h"

namespace Zelcor {
namespace Controllers {

OutlookCalendar::OutlookCalendar(QObject* parent)
    : QObject(parent)
{ }

void OutlookCalendar::preferencesChanged()
{ }

} // namespace Controllers
} // namespace Zelcor
