/*
 * Reads an SVG as text, takes the viewBox from its root tag and renders it at a requested size.
 * Rendering splits the bitmap into horizontal bands, and each band loads its own copy of the text
 * with the root tag changed to show just those rows. The bands write to separate rows of one
 * bitmap, so they need no lock.
 */
#include "engine/render/art/svg.h"

#include "engine/render/art/surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tf {
namespace {

/// A backdrop takes one core a fifth of a second, so large pictures are shared out in bands.
constexpr int minBandPixels = 100'000;

Pixel premultiplied(const std::uint8_t* rgba) {
    const auto scaled = [alpha = rgba[3]](int channel) {
        // Adding half the divisor rounds to nearest: channel 200 at alpha 128 gives 25727 / 255,
        // which is 100.
        return static_cast<std::uint8_t>((channel * alpha + fullChannel / 2) / fullChannel);
    };
    return {scaled(rgba[0]), scaled(rgba[1]), scaled(rgba[2]), rgba[3]};
}

void copyRows(const SDL_Surface& rgba, Bitmap& bitmap, int top) {
    for (int y = 0; y < rgba.h; ++y) {
        // Rows are `pitch` bytes apart, which may be more than their pixels take.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::size_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) bitmap.at(x, top + y) = premultiplied(row + x * sizeof(Pixel));
    }
}

int bandCount(int width, int height) {
    const int cores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    // A picture of 1000 by 1000 asks for 10 bands and gets 8 on 8 cores. Limiting the count by the
    // height keeps a band from having no rows.
    return std::clamp(width * height / minBandPixels, 1, std::min(cores, height));
}

} // namespace

Svg::Svg(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream stream(file_);
    if (!stream) fail("the file is missing");
    text_ = (std::ostringstream() << stream.rdbuf()).str();
    parseRootTag();
}

void Svg::parseRootTag() {
    const std::size_t tag = text_.find("<svg");
    // Without a viewBox the search gives npos, which is beyond the tag's end and so fails below,
    // as does a quote found after the tag.
    const std::size_t quote = text_.find_first_of("\"'", text_.find("viewBox", tag));
    rootTagEnd_ = text_.find('>', tag);
    if (rootTagEnd_ == std::string::npos || quote > rootTagEnd_) fail("it has no viewBox");

    std::string numbers = text_.substr(quote + 1, rootTagEnd_ - quote);
    std::ranges::replace(numbers, ',', ' ');
    // Reading stops at the closing quote. If fewer than four numbers are there, the width or
    // height stays 0 and is refused next.
    std::istringstream(numbers) >> viewBox_.left >> viewBox_.top >> viewBox_.width >> viewBox_.height;
    if (viewBox_.width <= 0 || viewBox_.height <= 0) fail("its viewBox is empty");
}

Bitmap Svg::rasterise(int width, int height) const {
    Bitmap bitmap(width, height);
    const int bands = bandCount(width, height);
    const auto fillBand = [&](int band) {
        // Neighbouring bands share their boundary, so rounding leaves no gap: 100 rows in 3 bands
        // split at 33 and 66.
        rasteriseRows(bitmap, height * band / bands, height * (band + 1) / bands);
    };
    // Declared after the bitmap, so that if a band throws, these futures are destroyed first and
    // wait for their threads while the bitmap still exists.
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) others.push_back(std::async(std::launch::async, fillBand, band));
    fillBand(0);
    // Passes on an exception thrown in another band.
    for (std::future<void>& other : others) other.get();
    return bitmap;
}

void Svg::rasteriseRows(Bitmap& bitmap, int top, int bottom) const {
    // The loader's own sizing keeps the aspect ratio, whereas later attributes simply replace earlier ones.
    const double rowHeight = static_cast<double>(viewBox_.height) / bitmap.height();
    std::string band = text_;
    // For a viewBox of 0 0 64 32 and a bitmap of 640 by 320, rows 80 to 160 get height 80 and
    // viewBox 0 8 64 8.
    band.insert(
        rootTagEnd_,
        fmt::format(" width='{}' height='{}' viewBox='{:f} {:f} {:f} {:f}' preserveAspectRatio='none'",
                    bitmap.width(), bottom - top, viewBox_.left, viewBox_.top + top * rowHeight,
                    viewBox_.width, (bottom - top) * rowHeight));
    // SDL reads straight from `band` without copying it, so the text must live until loading is
    // done.
    SDL_RWops* source = SDL_RWFromConstMem(band.data(), static_cast<int>(band.size()));
    const Surface surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (!surface) fail(SDL_GetError());
    // `copyRows` trusts the surface's own size, so a larger one would write outside this band.
    if (surface->w != bitmap.width() || surface->h != bottom - top)
        fail("it ignores the size that it is given");
    copyRows(*surface, bitmap, top);
}

void Svg::fail(const std::string& why) const {
    throw std::runtime_error("Cannot load the picture " + file_.string() + ": " + why);
}

} // namespace tf
