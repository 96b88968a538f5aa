/*
 * Five seconds after the start, compares the material of each sprite renderer below this object
 * with the expected one and logs the names of those that differ.
 */
#include "frontend/switch_sprite_mat.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace tf {

void SwitchSpriteMat::start() {
    constexpr float checkDelay = 5;
    after(checkDelay, [this] {
        for (const Ref<SpriteRenderer>& renderer : object().allBelow<SpriteRenderer>())
            if (renderer->material != mat) log::debug("{} has another material", renderer->object().name());
    });
}

} // namespace tf
