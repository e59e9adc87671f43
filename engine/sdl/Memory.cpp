/*
 * Gives unused heap memory back to the system, under glibc only.
 */
#include "engine/base/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
