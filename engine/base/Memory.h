#pragma once

namespace engine {

/// Gives the heap's free pages back to the system, where the allocator can; elsewhere it does nothing. What a system
/// offers for this differs, so the desktop layer provides it.
void returnFreeMemory();

}  // namespace engine
