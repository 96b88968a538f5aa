#pragma once

namespace tf {

/// Drawing makes and frees large blocks now and then: pictures as they are rasterised, atlas pages, and the
/// driver's copies of textures. By default the C library, once such a block is freed, serves the next ones of
/// that size from its heap, where they stay in the process's memory after they are freed: over many level
/// changes the game grew by a page's worth at a time. This keeps every large block apart, so that freeing it
/// gives it back to the system. Once for the process; calling it again does no harm.
void giveLargeBlocksBack();

/// The C library gives back only the free memory at the very top of its heap. Each level leaves holes
/// below it, of the pieces that it alone allocated, and those would stay with the game over a party as its
/// heap spread. This gives every free page back, wherever it lies. Meant for a moment when much has just
/// been freed, such as a scene load.
void giveFreedPagesBack();

} // namespace tf
