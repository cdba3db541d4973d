#include "zelcor/utils/string_provider.h"

namespace Zelcor {
namespace Utils {

StringProvider::~StringProvider() = default;

} // namespace Utils
} // namespace Zelcor
