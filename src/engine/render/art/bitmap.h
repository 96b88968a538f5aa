#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tf {

/// A colour already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

constexpr std::uint8_t fullChannel = 255;

/// Pixels in memory, top row first.
class Bitmap final {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});
    /// Takes `pixels`, which hold `height` rows of `width`, top row first.
    Bitmap(int width, int height, std::vector<Pixel> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    std::vector<Pixel>& pixels() { return pixels_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    /// A copy with a clear frame one pixel wide, for filtering to fade into.
    Bitmap withClearFrame() const;
    /// A copy whose outermost pixels are repeated once, so that filtering leaves its edges solid.
    Bitmap withRepeatedEdge() const;

    /// Writes the picture without its alpha. Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace tf
