#pragma once

#include "engine/render/gl/gl_name.h"

namespace tf {

class Bitmap;

/// Pixels that GL can draw, filtered linearly. Texture coordinate (0, 0) is a bitmap's top left.
class Texture final {
public:
    Texture(int width, int height);

    static int maxSide();

    int width() const { return width_; }
    int height() const { return height_; }

    void write(int x, int y, const Bitmap& bitmap);
    void bind() const;

private:
    GlName name_{GlName::Kind::texture};
    int width_;
    int height_;
};

} // namespace tf
