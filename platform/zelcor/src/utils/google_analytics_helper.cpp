/*
 * Collects usage reports in memory for one shared helper. Feature numbers and screen names are
 * appended in order of arrival, repeats included.
 */
#include "zelcor/utils/google_analytics_helper.h"

namespace Zelcor {
namespace Utils {

GoogleAnalyticsHelper& GoogleAnalyticsHelper::getInstance()
{
    // Allocated once and not deleted, so calls made during static destruction still find it.
    static GoogleAnalyticsHelper* helper = new GoogleAnalyticsHelper;
    return *helper;
}

void GoogleAnalyticsHelper::start()
{
    m_Running = true;
}

void GoogleAnalyticsHelper::stop()
{
    m_Running = false;
}

void GoogleAnalyticsHelper::setApplicationLanguage(const QString& language)
{
    m_Language = language;
}

void GoogleAnalyticsHelper::communicationFeatureFound(int feature)
{
    m_CommunicationFeatures.append(feature);
}

void GoogleAnalyticsHelper::screenviewHit(const QString& screenName)
{
    m_ScreenViews.append(screenName);
}

} // namespace Utils
} // namespace Zelcor
