#include "zelcor/utils/key_storage.h"

namespace Zelcor {
namespace Utils {

void KeyStorage::ReleasePlatformResources()
{
    // The keys of this build live in the settings files; nothing of the platform is held.
}

} // namespace Utils
} // namespace Zelcor
