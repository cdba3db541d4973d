/*
 * A plain QObject whose constructor only passes on its parent.
 */
#include "zelcor/controllers/outlook_contact_integration.h"

namespace Zelcor {
namespace Controllers {

OutlookContactIntegration::OutlookContactIntegration(QObject* parent)
    : QObject(parent)
{ }

} // namespace Controllers
} // namespace Zelcor
