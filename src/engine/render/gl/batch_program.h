#pragma once

#include "engine/render/gl/gl_name.h"

namespace tf {

class DrawList;

/// The game's only shader: a texture times a colour. Software GL pays for every instruction in every pixel,
/// so tints, accents, glow and clipping are all done with vertices instead.
class BatchProgram final {
public:
    BatchProgram();

    /// Fills the bound target, with one draw call for each batch.
    void draw(const DrawList& list) const;

private:
    GlName program_{GlName::Kind::program};
    GlName layout_{GlName::Kind::vertexArray};
    GlName vertices_{GlName::Kind::buffer};
    int frameSizeLocation_ = 0;
};

} // namespace tf
