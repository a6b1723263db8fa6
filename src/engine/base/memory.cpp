#include "engine/base/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace chirpo {
namespace {

// Each thread that allocates would otherwise come to own a pool of its own, and what a scene frees on a renderer's or
// a loader's thread would stay resident there, so the process grew as scenes came and went. Two pools keep it level.
// This runs as the program starts, before any thread does.
[[maybe_unused]] const bool kFewPools = [] {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
    return true;
}();

} // namespace

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace chirpo
