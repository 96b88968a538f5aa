#include "engine/scene/scene.h"
#include "support/sanitizer.h"
#include "support/test_game.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace tf {
namespace {

/// Of the whole pages inside each of the blocks.
int residentPages(const std::vector<std::span<const char>>& blocks) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    int resident = 0;
    for (const std::span<const char> block : blocks) {
        const auto first =
            (reinterpret_cast<std::uintptr_t>(block.data()) + pageSize - 1) / pageSize * pageSize;
        const auto end = reinterpret_cast<std::uintptr_t>(block.data() + block.size()) / pageSize * pageSize;
        std::vector<unsigned char> pages((end - first) / pageSize);
        if (mincore(reinterpret_cast<void*>(first), end - first, pages.data()) != 0) return -1;
        resident +=
            static_cast<int>(std::ranges::count_if(pages, [](unsigned char page) { return page & 1; }));
    }
    return resident;
}

/// A level leaves holes in the heap between pieces that stay; a scene load must give their pages back.
TEST(FreedMemory, TheHolesThatALevelLeavesInTheHeapLeaveTheProcessWithTheNextSceneLoad) {
    if (sanitized) GTEST_SKIP() << "the sanitizer's allocator keeps its own memory";
    constexpr std::size_t pieceSize = 16 * 1024;
    constexpr int pieceCount = 2048;
    TestGame game(TestGame::Content::none);
    game.scene().define("Next", [](Scene& scene) { scene.create("Ground"); });

    std::vector<std::unique_ptr<char[]>> pieces;
    for (int i = 0; i < pieceCount; ++i) {
        pieces.push_back(std::make_unique_for_overwrite<char[]>(pieceSize));
        std::fill_n(pieces.back().get(), pieceSize, 'x');
    }
    // Every other piece goes with the level; those that stay keep the holes apart.
    std::vector<std::span<const char>> holes;
    for (int i = 0; i < pieceCount; i += 2) {
        holes.emplace_back(pieces[i].get(), pieceSize);
        pieces[i].reset();
    }
    const int kept = residentPages(holes);
    const int wholePages = static_cast<int>(holes.size() * (pieceSize / sysconf(_SC_PAGESIZE) - 1));
    ASSERT_GT(kept, wholePages / 2) << "freed memory was expected to stay until it is given back";

    game.scene().load("Next");
    game.step();
    EXPECT_LT(residentPages(holes), kept / 10);
}

} // namespace
} // namespace tf
