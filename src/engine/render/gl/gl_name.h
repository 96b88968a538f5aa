#pragma once

namespace tf {

/// Owns one GL object. It must go before the context that it was made in.
class GlName final {
public:
    enum class Kind { texture, buffer, vertexArray, framebuffer, renderbuffer, program };

    explicit GlName(Kind kind);
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName();

    unsigned get() const { return name_; }

private:
    Kind kind_;
    unsigned name_ = 0;
};

/// Reads one of the driver's limits, such as GL_MAX_TEXTURE_SIZE.
int glLimit(unsigned limit);

} // namespace tf
