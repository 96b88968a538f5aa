#include "engine/render/gl/texture.h"

#include "engine/render/art/bitmap.h"

#include <epoxy/gl.h>

namespace tf {

// BGRA would be quicker on software GL, but the path that it takes in Mesa 22 tints with the wrong values.
Texture::Texture(int width, int height) : width_(width), height_(height) {
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

int Texture::maxSide() {
    return glLimit(GL_MAX_TEXTURE_SIZE);
}

void Texture::write(int x, int y, const Bitmap& bitmap) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels().data());
}

void Texture::bind() const {
    glBindTexture(GL_TEXTURE_2D, name_.get());
}

} // namespace tf
