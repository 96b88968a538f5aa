#include "engine/render/gl/batch_program.h"

#include "engine/render/draw/draw_list.h"
#include "engine/render/gl/texture.h"

#include <epoxy/gl.h>

#include <array>
#include <stdexcept>

namespace tf {
namespace {

constexpr const char* vertexSource = R"(#version 300 es
uniform vec2 frameSize;
uniform float up;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    vec2 place = position / frameSize * 2.0 - 1.0;
    gl_Position = vec4(place.x, place.y * up, 0.0, 1.0);
})";

// Lower precision would be slower on software GL, which has to emulate it.
constexpr const char* fragmentSource = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv) * color;
})";

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("OpenGL refuses the game's shader: ") + reason.data());
}

void describeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

/// Leaves the pixels outside `open` alone, which costs nothing when it is the whole frame.
void fillOnly(const Rect& open, Vec2 frameSize, BatchProgram::Rows rows) {
    if (open == Rect{Vec2(0), frameSize}) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    const glm::ivec2 size = glm::max(open.max - open.min, Vec2(0));
    const int bottom =
        static_cast<int>(rows == BatchProgram::Rows::bottomFirst ? open.min.y : frameSize.y - open.max.y);
    glScissor(static_cast<int>(open.min.x), bottom, size.x, size.y);
}

} // namespace

BatchProgram::BatchProgram() {
    attachShader(program_.get(), GL_VERTEX_SHADER, vertexSource);
    attachShader(program_.get(), GL_FRAGMENT_SHADER, fragmentSource);
    link(program_.get());
    glUseProgram(program_.get());
    frameSizeLocation_ = glGetUniformLocation(program_.get(), "frameSize");
    upLocation_ = glGetUniformLocation(program_.get(), "up");

    glBindVertexArray(layout_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void BatchProgram::draw(const DrawList& list, Rows rows) const {
    const Color& background = list.background();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glUniform2f(frameSizeLocation_, list.frameSize().x, list.frameSize().y);
    glUniform1f(upLocation_, rows == Rows::bottomFirst ? 1.0f : -1.0f);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices()) * sizeof(Vertex), list.vertices().data(),
                 GL_STREAM_DRAW);
    int first = 0;
    std::size_t handedOver = 0;
    for (const Batch& batch : list.batches()) {
        batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        batch.texture->bind();
        fillOnly(batch.open, list.frameSize(), rows);
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        first += batch.vertexCount;
        // Software GL sorts each triangle into tiles on this thread, and its threads start to fill the tiles
        // only when the frame is flushed. Flushed early, they fill what came first while the rest is sorted.
        if (++handedOver == list.fillFrom()) glFlush();
    }
    // Copying the frame would keep to the last batch's part of it.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace tf
