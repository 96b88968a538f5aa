#pragma once

#include "engine/render/art/bitmap.h"

#include <SDL_surface.h>

#include <memory>

namespace tf {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Shows a bitmap to SDL without copying it, so the bitmap must outlive the surface.
inline Surface viewAsSurface(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels().data()), bitmap.width(), bitmap.height(), 8 * sizeof(Pixel),
        bitmap.width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

} // namespace tf
