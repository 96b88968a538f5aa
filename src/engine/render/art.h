#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"

#include <memory>
#include <unordered_map>

namespace tf {

class Svg;

/// The pictures behind sprites, read when first asked for. Needs no window.
class Art final {
public:
    explicit Art(std::string folder);
    ~Art();

    /// Around the pivot, in the picture's own units, y up. Throws if the sprite has no usable file.
    Rect bounds(const Sprite& sprite);
    Vec2 size(const Sprite& sprite);

    const Svg& picture(const Sprite& sprite);

private:
    std::string folder_;
    std::unordered_map<std::string, std::unique_ptr<Svg>> pictures_;
};

} // namespace tf
