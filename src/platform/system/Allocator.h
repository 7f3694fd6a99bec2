#pragma once
// Settings of the C library's memory allocator, made once at start-up.

namespace gp {

// Large blocks (textures, rasterised pictures, sound buffers) are mapped from the system and
// given back when freed, at a fixed size threshold. Left alone, the allocator raises the
// threshold after the first large blocks are freed and serves the next ones from its heap,
// which then grows with every trip between places. Does nothing where the C library has no
// such setting.
void KeepLargeBlocksMapped();

}  // namespace gp
