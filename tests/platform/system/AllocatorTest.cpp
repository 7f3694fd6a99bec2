// SDL's large blocks: a freed picture-sized block serves the next one of about its size, and a
// block asked for zeroed is zeroed even when it is one that served before.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/system/Allocator.h"

namespace {

constexpr size_t kMB = size_t(1) << 20;

bool AllZero(const void* p, size_t size) {
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < size; ++i)
        if (b[i] != 0) return false;
    return true;
}

#if defined(__GLIBC__)
class PictureMemory : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::ReusePictureMemory();
        gp::ReleaseKeptBlocks();  // each case starts with nothing kept
    }
    void TearDown() override { gp::ReleaseKeptBlocks(); }
};

TEST_F(PictureMemory, AFreedLargeBlockServesTheNextOfAboutItsSize) {
    struct Case {
        size_t first, next;
        bool reused;
    };
    const Case cases[] = {
        {4 * kMB, 4 * kMB, true},        // the same picture drawn again
        {4 * kMB, 3 * kMB, true},        // a little smaller: the block is not worth a new one
        {4 * kMB, 2 * kMB, false},       // half the size: too much would be held for it
        {4 * kMB, 5 * kMB, false},       // larger: does not fit
    };
    for (const Case& c : cases) {
        void* first = SDL_malloc(c.first);
        ASSERT_NE(first, nullptr);
        std::memset(first, 0xAB, c.first);
        SDL_free(first);
        void* next = SDL_malloc(c.next);
        ASSERT_NE(next, nullptr);
        std::memset(next, 0xCD, c.next);  // all of it is usable
        if (c.reused) EXPECT_EQ(next, first) << c.first << " then " << c.next;
        if (!c.reused) EXPECT_NE(next, first) << c.first << " then " << c.next;
        SDL_free(next);
        gp::ReleaseKeptBlocks();
    }
}

TEST_F(PictureMemory, AZeroedBlockIsZeroedWhenItServedBefore) {
    for (size_t size : {2 * kMB, 6 * kMB}) {
        void* used = SDL_malloc(size);
        ASSERT_NE(used, nullptr);
        std::memset(used, 0xFF, size);
        SDL_free(used);
        void* zeroed = SDL_calloc(1, size);
        ASSERT_NE(zeroed, nullptr);
        EXPECT_EQ(zeroed, used);  // the same block, so the zeroing is really tested
        EXPECT_TRUE(AllZero(zeroed, size));
        SDL_free(zeroed);
    }
    EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);  // a size that overflows is refused
}
#endif

}  // namespace
