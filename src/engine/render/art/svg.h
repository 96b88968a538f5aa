#pragma once

#include "engine/render/art/bitmap.h"

#include <filesystem>
#include <string>

namespace tf {

/// A vector picture that can be turned into pixels at any size.
class Svg final {
public:
    /// In the picture's own units, y down.
    struct ViewBox {
        float left = 0, top = 0, width = 0, height = 0;
    };

    /// Throws, naming the file, if it is missing or has no usable viewBox.
    explicit Svg(std::filesystem::path file);

    const ViewBox& viewBox() const { return viewBox_; }

    /// The viewBox fills the bitmap exactly, so art that reaches its edge leaves no faint last row.
    Bitmap rasterise(int width, int height) const;

private:
    [[noreturn]] void fail(const std::string& why) const;
    void parseRootTag();
    void rasteriseRows(Bitmap& bitmap, int top, int bottom) const;

    std::filesystem::path file_;
    std::string text_;
    std::size_t rootTagEnd_ = 0;
    ViewBox viewBox_;
};

} // namespace tf
