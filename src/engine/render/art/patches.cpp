/*
 * Splits a bitmap into rectangles by how transparent they are. Square cells are classified, joined
 * sideways into runs of equal cover, then joined downwards where a run continues a block of the
 * same width and cover. Clear runs are dropped, and what remains is sorted and turned into
 * fractions of the picture with y up.
 */
#include "engine/render/art/patches.h"

#include "engine/render/art/bitmap.h"

#include <algorithm>

namespace tf {
namespace {

constexpr int cellSide = 32;
/// In a smaller picture the extra vertices would cost more than the pixels they spare.
constexpr int minSplitPixels = 160 * 160;

// The order counts: `findBlocks` sorts by it, descending, so opaque must stay the greatest.
enum class Cover { clear, mixed, opaque };

/// In pixels, y down, the right and bottom edges excluded.
struct Block {
    int left, top, right, bottom;
    Cover cover;

    int pixels() const { return (right - left) * (bottom - top); }
};

/// Looks one pixel beyond the block as well, since filtering does.
Block classified(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    // The OR stays 0 only if no pixel has any alpha, and the AND stays 255 only if all are fully
    // opaque. With the extra pixel around it, a clear cell beside a visible one counts as mixed
    // and is still drawn.
    std::uint8_t anyAlpha = 0;
    std::uint8_t everyAlpha = fullChannel;
    for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, bitmap.height()); ++y)
        for (int x = std::max(left - 1, 0); x < std::min(right + 1, bitmap.width()); ++x) {
            anyAlpha |= bitmap.at(x, y).a;
            everyAlpha &= bitmap.at(x, y).a;
        }
    const Cover cover = everyAlpha == fullChannel ? Cover::opaque
                        : anyAlpha == 0           ? Cover::clear
                                                  : Cover::mixed;
    return {left, top, right, bottom, cover};
}

std::vector<Block> runsInRow(const Bitmap& bitmap, int top) {
    std::vector<Block> runs;
    for (int left = 0; left < bitmap.width(); left += cellSide) {
        // Cells at the right and bottom are cut short: in a picture 200 wide the last one spans
        // 192 to 200.
        const Block cell = classified(bitmap, left, top, std::min(left + cellSide, bitmap.width()),
                                      std::min(top + cellSide, bitmap.height()));
        if (!runs.empty() && runs.back().cover == cell.cover)
            runs.back().right = cell.right;
        else
            runs.push_back(cell);
    }
    return runs;
}

void addOrExtend(std::vector<Block>& blocks, const Block& run) {
    const auto above = std::ranges::find_if(blocks, [&](const Block& block) {
        // Both sides must match exactly, or the joined block would cover cells of another kind.
        return block.bottom == run.top && block.left == run.left && block.right == run.right &&
               block.cover == run.cover;
    });
    if (above == blocks.end())
        blocks.push_back(run);
    else
        above->bottom = run.bottom;
}

std::vector<Block> findBlocks(const Bitmap& bitmap) {
    // A small picture is one block whatever its cover, even if it is clear.
    if (bitmap.width() * bitmap.height() < minSplitPixels)
        return {classified(bitmap, 0, 0, bitmap.width(), bitmap.height())};
    std::vector<Block> blocks;
    for (int top = 0; top < bitmap.height(); top += cellSide)
        for (const Block& run : runsInRow(bitmap, top))
            if (run.cover != Cover::clear) addOrExtend(blocks, run);
    std::ranges::sort(blocks, std::greater(),
                      [](const Block& block) { return std::pair(block.cover, block.pixels()); });
    return blocks;
}

} // namespace

std::vector<Patch> findPatches(const Bitmap& bitmap) {
    const auto corner = [&](int x, int y) {
        // Block edges count down from the top, so a block's bottom left corner comes first. In a
        // 320 by 200 picture, a block from (64, 32) to (128, 96) becomes (0.2, 0.52) to (0.4,
        // 0.84).
        return Vec2(x, bitmap.height() - y) / Vec2(bitmap.width(), bitmap.height());
    };
    std::vector<Patch> patches;
    for (const Block& block : findBlocks(bitmap))
        patches.push_back({{corner(block.left, block.bottom), corner(block.right, block.top)},
                           block.cover == Cover::opaque});
    return patches;
}

} // namespace tf
