#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

#include <unordered_map>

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

    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            constexpr std::uint64_t spread = 0x9E3779B97F4A7C15u;
            return static_cast<std::size_t>((key.first * spread) ^ key.second);
        }
    };

    /// By the colliders' ids. Looked up for every touching pair in every substep, so by hashing; ends are
    /// told in the order of the ids, so that events come in the same order on every run.
    std::unordered_map<Key, Touch, KeyHash> touches_;
    std::vector<Key> ended_;
    std::vector<ContactEvent> events_;
};

} // namespace tf
