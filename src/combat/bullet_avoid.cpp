/*
 * Makes a projectile's collider ignore that of each given link, passing over links that are gone
 * or have none.
 */
#include "combat/bullet_avoid.h"

#include "engine/physics/collider.h"

namespace tf {

void MissLinks::Miss(const std::vector<Ref<GameObject>>& links) const {
    Collider& own = *object().get<Collider>();
    for (const Ref<GameObject>& link : links)
        if (const Ref<Collider> solid = link ? link->get<Collider>() : nullptr) own.ignore(*solid);
}

} // namespace tf
