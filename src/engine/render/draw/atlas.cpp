/*
 * Packs framed pictures into pages, trying earlier pages first and opening a new one when none has
 * room.
 */
#include "engine/render/draw/atlas.h"

#include "engine/render/art/bitmap.h"

namespace tf {
namespace {

/// No picture may take more than one part in this many of a page.
constexpr int minPicturesPerPage = 10;

TextureRegion writeFramed(Texture& texture, glm::ivec2 corner, const Bitmap& framed) {
    texture.write(corner.x, corner.y, framed);
    const Vec2 textureSize(texture.width(), texture.height());
    // The bottom has the larger y: a 10 by 10 bitmap at (0, 0) gives (1, 9) to (9, 1), without its
    // frame.
    const Vec2 bottomLeft(corner.x + 1, corner.y + framed.height() - 1);
    const Vec2 topRight(corner.x + framed.width() - 1, corner.y + 1);
    return {&texture, {bottomLeft / textureSize, topRight / textureSize}};
}

} // namespace

Atlas::Atlas(int pageSide) : pageSide_(pageSide) {
    white_ = add(Bitmap(1, 1, {fullChannel, fullChannel, fullChannel, fullChannel}).withRepeatedEdge());
}

bool Atlas::suits(const Bitmap& bitmap) const {
    // With a side of 1000, a 500 by 200 picture just meets both limits.
    return std::max(bitmap.width(), bitmap.height()) <= pageSide_ / 2 &&
           bitmap.width() * bitmap.height() <= pageSide_ * pageSide_ / minPicturesPerPage;
}

TextureRegion Atlas::add(const Bitmap& framed) {
    const glm::ivec2 size{framed.width(), framed.height()};
    for (Page& page : pages_)
        if (const auto corner = page.space.reserve(size)) return writeFramed(page.texture, *corner, framed);
    // Regions keep pointers to page textures, which a deque leaves in place as it grows.
    Page& page = pages_.emplace_back(pageSide_);
    return writeFramed(page.texture, page.space.reserve(size).value(), framed);
}

} // namespace tf
