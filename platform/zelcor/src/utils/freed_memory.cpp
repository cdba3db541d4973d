#include "zelcor/utils/freed_memory.h"

// Any header of the C library tells which one it is; without one, __GLIBC__ is not defined yet.
#include <cstdlib>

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
