#pragma once

#include "engine/render/draw/draw_list.h"
#include "engine/render/draw/skyline.h"
#include "engine/render/gl/texture.h"

#include <deque>

namespace tf {

class Bitmap;

/// Sprites and glyphs side by side in large textures, so that they share draw calls.
class Atlas final {
public:
    explicit Atlas(int pageSide);

    /// Larger pictures are better off in a texture of their own.
    bool suits(const Bitmap& bitmap) const;
    /// Takes a bitmap with a frame one pixel wide, which keeps neighbours from bleeding in, and gives the
    /// region inside that frame.
    TextureRegion add(const Bitmap& framed);

    /// For plain rectangles.
    const TextureRegion& white() const { return white_; }
    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        explicit Page(int side) : texture(side, side), space(side) {}

        Texture texture;
        Skyline space;
    };

    int pageSide_;
    std::deque<Page> pages_;
    TextureRegion white_;
};

} // namespace tf
