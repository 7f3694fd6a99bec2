#include "platform/system/Allocator.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace gp {

void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // a fixed threshold also stops it from moving
#endif
}

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
namespace {
// From this size a block is mapped on its own (the threshold above).
constexpr size_t kLargeBlock = size_t(1) << 20;

// Maps a new large block's pages in one call, instead of one page fault for every 4 KB when
// the picture is first written (SDL clears a new picture at once). Not large pages: where
// the system has none free it would stop to make some, and a first frame waited on that.
// Only a hint: a system without it leaves the block as it is.
void* MapNow(void* p, size_t size) {
    if (p && size >= kLargeBlock) {
        static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
        const uintptr_t start = reinterpret_cast<uintptr_t>(p) & ~(page - 1);
        madvise(reinterpret_cast<void*>(start), size + (reinterpret_cast<uintptr_t>(p) - start), MADV_POPULATE_WRITE);
    }
    return p;
}

// The last large blocks SDL gave back, for the next ones of about their size: drawing a
// scaled picture makes and frees a picture-sized block each time, and a new block costs its
// mapping and a return to the system when freed.
constexpr size_t kKeptBlocks = 3;
constexpr size_t kKeptBytes = size_t(24) << 20;
struct Kept {
    void* block = nullptr;
    size_t size = 0;
};
std::mutex gKeptLock;
Kept gKept[kKeptBlocks];
size_t gKeptTotal = 0;

// A kept block that holds `size` bytes without wasting more than half as much again.
void* TakeKept(size_t size) {
    std::lock_guard<std::mutex> hold(gKeptLock);
    Kept* best = nullptr;
    for (Kept& k : gKept)
        if (k.block && k.size >= size && k.size - size <= size / 2 && (!best || k.size < best->size)) best = &k;
    if (!best) return nullptr;
    void* block = best->block;
    gKeptTotal -= best->size;
    *best = {};
    return block;
}

bool Keep(void* block) {
    const size_t size = malloc_usable_size(block);
    if (size < kLargeBlock) return false;
    std::lock_guard<std::mutex> hold(gKeptLock);
    if (gKeptTotal + size > kKeptBytes) return false;
    for (Kept& k : gKept)
        if (!k.block) {
            k = {block, size};
            gKeptTotal += size;
            return true;
        }
    return false;
}

void* PictureMalloc(size_t size) {
    if (size >= kLargeBlock)
        if (void* kept = TakeKept(size)) return kept;
    return MapNow(std::malloc(size), size);
}
void* PictureCalloc(size_t count, size_t size) {
    if (count && size > SIZE_MAX / count) return nullptr;
    if (count * size >= kLargeBlock)
        if (void* kept = TakeKept(count * size)) return std::memset(kept, 0, count * size);
    return MapNow(std::calloc(count, size), count * size);
}
void* PictureRealloc(void* p, size_t size) {
    return MapNow(std::realloc(p, size), size);
}
void PictureFree(void* p) {
    if (p && !Keep(p)) std::free(p);
}
}  // namespace
#endif

void ReleaseKeptBlocks() {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    std::lock_guard<std::mutex> hold(gKeptLock);
    for (Kept& k : gKept) {
        std::free(k.block);
        k = {};
    }
    gKeptTotal = 0;
#endif
}

void ReusePictureMemory() {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    SDL_SetMemoryFunctions(&PictureMalloc, &PictureCalloc, &PictureRealloc, &PictureFree);
#endif
}

}  // namespace gp
