/*
 * Numbers the ragdolls of this peer and uses the number to tell their parts apart. IDKeeper must
 * have started before switchSprings can select by owner.
 */
#include "relay/identity.h"

#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene.h"
#include "fighter/ai_setup.h"
#include "shared/names.h"

namespace tf {

void IDKeeper::AddList(const GameObject& t) {
    body.push_back(t.get<Collider>());
}

void IDKeeper::start() {
    ID = scene().find(objects::networkManager)->get<LocalId>()->currentID++;
    // Written tf::ID because the member ID hides the type's name here.
    for (const auto& part : object().allBelow<tf::ID>()) {
        part->IDPlayer = ID;
        AddList(part->object());
    }
    ignoreEachOther(body);
}

void switchSprings(const Parts& parts, bool on, Ref<ID> owner) {
    for (const Ref<GameObject>& part : parts) {
        // The list can outlive its parts, so destroyed and inactive ones are passed over.
        if (!part || !part->active()) continue;
        if (!owner || part->get<ID>()->IDPlayer == owner->IDPlayer) part->get<HingeJoint>()->useSpring = on;
    }
}

} // namespace tf
