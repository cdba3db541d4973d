/*
 * Returns fixed numbers for a few metrics and 0 for any other index.
 */
#include "winapi/system_metrics.h"

namespace WinApi {

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CYCAPTION:
        return 23;
    case SM_CYMENU:
        return 20;
    case SM_CXFRAME:
    case SM_CYFRAME:
    case SM_CXPADDEDBORDER:
        return 4;
    default:
        return 0;
    }
}

} // namespace WinApi
