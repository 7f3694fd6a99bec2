#pragma once
// Settings of the C library's memory allocator, made once at start-up.

namespace gp {

// Large blocks (textures, rasterised pictures, sound buffers) are mapped from the system and
// given back when freed, at a fixed size threshold. Left alone, the allocator raises the
// threshold after the first large blocks are freed and serves the next ones from its heap,
// which then grows with every trip between places. Does nothing where the C library has no
// such setting.
void KeepLargeBlocksMapped();

// SDL's pictures (the screen, textures, rasterised sprites: blocks of megabytes, written whole
// as soon as they are made) are mapped in one call each and the last freed ones reused, so
// that a start does not spend its time on thousands of page faults. Called before anything
// else uses SDL, so that SDL's memory goes through these functions from the first block.
void ReusePictureMemory();
// The few large blocks kept for reuse (see Allocator.cpp) go back to the system: for an app in
// the background, which should hold as little as it can.
void ReleaseKeptBlocks();

}  // namespace gp
