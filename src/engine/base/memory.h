#pragma once

namespace chirpo {

/// How much of the app's memory is resident now; 0 where the system does not say.
double ResidentMegabytes();
/// How much the app has allocated and not yet freed, which, unlike what is resident, does not count what the allocator
/// keeps for later; 0 where the system does not say.
double HeapMegabytes();
/// Gives back to the system what has been freed and is kept for later, as after a scene has gone; it would otherwise
/// stay resident, split between the threads that freed it.
void ReturnFreedMemory();

} // namespace chirpo
