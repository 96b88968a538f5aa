#include "engine/render/gl/texture.h"

#include "engine/render/art/bitmap.h"

#include <epoxy/gl.h>

namespace tf {

Texture::Texture(int width, int height)
    : width_(width), height_(height),
      format_(epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA) {
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format_), width, height, 0, format_, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format_ == GL_RGBA) {
        // The bytes still arrive blue first, so they are swapped back when read.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
}

int Texture::maxSide() {
    return glLimit(GL_MAX_TEXTURE_SIZE);
}

void Texture::write(int x, int y, const Bitmap& bitmap) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), format_, GL_UNSIGNED_BYTE,
                    bitmap.pixels().data());
}

void Texture::bind() const {
    glBindTexture(GL_TEXTURE_2D, name_.get());
}

} // namespace tf
