#include "platform/system/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void shareAllocatorPools()
{
#if defined(__GLIBC__)
    // The main thread's pool and one for the rest.
    mallopt(M_ARENA_MAX, 2);
#endif
}
