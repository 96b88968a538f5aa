#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

#include <map>

class btDispatcher;
class btPersistentManifold;

namespace tf {

struct ContactEvent {
    Ref<GameObject> receiver;
    bool began = false;
    Contact contact;
};

/// Turns what touches in each substep into the beginnings and ends of contacts.
class ContactTracker final {
public:
    void observe(btDispatcher& dispatcher);
    std::vector<ContactEvent> endStep();

private:
    struct Side {
        Ref<Collider> collider;
        Ref<GameObject> object;
        Ref<GameObject> receiver;
        int layer = 0;
    };
    struct Touch {
        Side a;
        Side b;
        int stepsApart = 0;
    };

    void observe(const btPersistentManifold& manifold);
    void announce(const Touch& touch, std::vector<ContactPoint> pointsOnA);

    /// By the colliders' ids, so that events come in the same order on every run.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> touches_;
    std::vector<ContactEvent> events_;
};

} // namespace tf
