#include "zelcor/utils/gpu_settings.h"

#include "zelcor/setting/settings.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Utils {

void GPUSettings::initialize()
{
    // No driver workarounds are needed here; only tell the log which renderer runs.
    ZELCOR_LOG_INFO << "Scene graph renderer: " << (Setting::Settings::is2dRendererEnabled() ? "software" : "OpenGL");
}

} // namespace Utils
} // namespace Zelcor
