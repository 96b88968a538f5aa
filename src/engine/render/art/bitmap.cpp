/*
 * Builds framed copies of a pixel grid and writes it out as a PNG through SDL. The repeated edge
 * starts from the clear frame and then overwrites that frame.
 */
#include "engine/render/art/bitmap.h"

#include "engine/render/art/surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace tf {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap::Bitmap(int width, int height, std::vector<Pixel> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Bitmap Bitmap::withClearFrame() const {
    Bitmap framed(width_ + 2, height_ + 2);
    for (int y = 0; y < height_; ++y) std::copy_n(&at(0, y), width_, &framed.at(1, y + 1));
    return framed;
}

Bitmap Bitmap::withRepeatedEdge() const {
    Bitmap framed = withClearFrame();
    for (int y = 1; y <= height_; ++y) {
        framed.at(0, y) = framed.at(1, y);
        framed.at(width_ + 1, y) = framed.at(width_, y);
    }
    // Copies whole framed rows, corners included, so the side columns must be filled first.
    std::copy_n(&framed.at(0, 1), framed.width_, &framed.at(0, 0));
    std::copy_n(&framed.at(0, height_), framed.width_, &framed.at(0, height_ + 1));
    return framed;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // The conversion copies the pixels, so the temporary view may go at the end of this line.
    // Colours stay multiplied by alpha: half transparent white is saved as mid grey.
    const Surface opaque(SDL_ConvertSurfaceFormat(viewAsSurface(*this).get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace tf
