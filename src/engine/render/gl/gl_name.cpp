/*
 * Creates one GL object of the requested kind on construction and deletes it with the matching
 * call on destruction, so a new kind needs a case in both switches.
 */
#include "engine/render/gl/gl_name.h"

#include <epoxy/gl.h>

namespace tf {

GlName::GlName(Kind kind) : kind_(kind) {
    switch (kind_) {
    case Kind::texture: glGenTextures(1, &name_); break;
    case Kind::buffer: glGenBuffers(1, &name_); break;
    case Kind::vertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::renderbuffer: glGenRenderbuffers(1, &name_); break;
    // Unlike the glGen calls, glCreateProgram returns its name instead of writing through a
    // pointer.
    case Kind::program: name_ = glCreateProgram(); break;
    }
}

GlName::~GlName() {
    switch (kind_) {
    case Kind::texture: glDeleteTextures(1, &name_); break;
    case Kind::buffer: glDeleteBuffers(1, &name_); break;
    case Kind::vertexArray: glDeleteVertexArrays(1, &name_); break;
    case Kind::framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::program: glDeleteProgram(name_); break;
    }
}

// Only for limits that consist of one number, as there is room for one int. The result stays 0 if
// GL rejects the query.
int glLimit(unsigned limit) {
    int value = 0;
    glGetIntegerv(limit, &value);
    return value;
}

} // namespace tf
