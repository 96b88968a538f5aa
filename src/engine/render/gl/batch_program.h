#pragma once

#include "engine/render/gl/gl_name.h"

namespace tf {

class DrawList;

/// The game's only shader: a texture times a colour. Software GL pays for every instruction in every pixel,
/// so tints, accents, glow and clipping are all done with vertices instead.
class BatchProgram final {
public:
    BatchProgram();

    /// Which way up the picture lands in the bound target. GL keeps the bottom row first, and a picture that
    /// is to be read back top row first is drawn upside down, so that nothing has to turn it over afterwards.
    enum class Rows { bottomFirst, topFirst };

    /// Fills the bound target, with one draw call for each batch.
    void draw(const DrawList& list, Rows rows = Rows::bottomFirst) const;

private:
    GlName program_{GlName::Kind::program};
    GlName layout_{GlName::Kind::vertexArray};
    GlName vertices_{GlName::Kind::buffer};
    int frameSizeLocation_ = 0;
    int upLocation_ = 0;
};

} // namespace tf
