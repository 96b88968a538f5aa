#include "engine/core/freed_memory.h"

#include <malloc.h>

namespace tf {
namespace {

/// Well below a picture or an atlas page, and above what a frame allocates by the thousand.
constexpr int largeBlock = 1 << 20;

} // namespace

void giveLargeBlocksBack() {
    // A threshold set by hand is no longer raised by frees.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

void giveFreedPagesBack() {
    // Keeping nothing spare at the top: the next level's pieces come back on demand.
    malloc_trim(0);
}

} // namespace tf
