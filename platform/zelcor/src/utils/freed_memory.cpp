#include "zelcor/utils/freed_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Zelcor {
namespace Utils {

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace Utils
} // namespace Zelcor
