#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace tf {

/// Shows triangles covered with a picture, flat at the depth of the object.
class MeshRenderer final : public Drawable {
public:
    Sprite sprite;

    const Mesh& mesh() const { return mesh_; }
    /// Throws MissingReference if a triangle names a vertex that is not fully described.
    void setMesh(Mesh mesh);

    void draw(Painter& painter, const View& view, const Pose& pose) const override;

private:
    Mesh mesh_;
    Rect bounds_;
    /// How much of the plane the whole picture would cover, which decides how finely it is rasterised.
    float pictureArea_ = 0;
};

} // namespace tf
