/*
 * Compares the followed object's distance along x with cullD on each update and acts only when the
 * contents have to change state. Switching off works up from the leaves, switching on works down
 * from the loader, and the biome is then applied again.
 */
#include "world/chunk_load.h"

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "shared/names.h"
#include "world/chunk.h"

namespace tf {
namespace {

void switchOff(GameObject& object) {
    if (!object.activeSelf()) return;
    for (GameObject* child : object.children()) switchOff(*child);
    // An object with the chunk tag in its name stays active and keeps its picture, though its
    // children have been switched off.
    if (object.name().find(tags::chunk) != std::string::npos) return;
    if (const Ref<Drawable> picture = object.get<Drawable>()) picture->setEnabled(false);
    if (!object.get<Movable>()) object.setActive(false);
}

void switchOn(GameObject& object) {
    if (const Ref<Drawable> picture = object.get<Drawable>()) picture->setEnabled(true);
    object.setActive(true);
    for (GameObject* child : object.children()) switchOn(*child);
}

} // namespace

void ChunkLoad::start() {
    object().setParent(scene().find(objects::terrain));
    const GameObject& chunk = object().child(0);
    // Measured once, so the chunk is expected to stay where it is.
    centre_ = chunk.position().x + chunk.get<ChunkData>()->width / 2;
}

void ChunkLoad::update(float) {
    if (!local) return;
    const float distance = std::abs(centre_ - local->position().x);
    if (contentsOn_ && distance > cullD) {
        contentsOn_ = false;
        switchOff(object().child(0));
    } else if (!contentsOn_ && distance < cullD) {
        contentsOn_ = true;
        switchOn(object());
        // Colouring reaches only active pieces, so a biome that arrived while the chunk was off is
        // caught up on here.
        object().child(0).get<BiomeHolder>()->GetBiome();
    }
}

void loadChunksAround(GameObject& followed) {
    for (const Ref<ChunkLoad>& loader : followed.scene().all<ChunkLoad>()) loader->local = followed;
}

} // namespace tf
