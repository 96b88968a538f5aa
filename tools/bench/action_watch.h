#pragma once

#include "engine/scene/game_object.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace tf {
class HealthAI;
class RefrenceKeeperAI;
class ShootAI;
class Balance;
class TestGame;
} // namespace tf

namespace tf::bench {

/// What a player does or sees done, each of which should make a sound of its own.
enum class Action {
    jump,
    landing,
    hookLaunch,
    hookHit,
    pickUp,
    switchByKey,
    switchByWheel,
    emptyGun,
    reload,
    punch,
    shot,
    hit,
    death,
    podDescent,
    podLanding,
};
inline constexpr int actionKinds = 15;

struct ActionInfo {
    std::string_view name;
    /// The sounds that tell it, by the start of their names.
    std::vector<std::string_view> sounds;
};
const ActionInfo& infoOf(Action action);

struct Happening {
    Action action;
    int frame;
    /// For a hit or a death: the listener's own fighter dealt it.
    bool byListener = false;
};

/// The hands that switch weapons and reload, which the scripted player leaves alone.
enum class Hand { none, key, wheel };

/// Watches the local fighter and its foes from frame to frame, and notes what happens.
class ActionWatch final {
public:
    explicit ActionWatch(TestGame& game) : game_(game) {}

    /// Call after every frame, with what the hands did before it.
    void look(int frame, Hand hand, bool jumpPressed);
    const std::vector<Happening>& happenings() const { return happenings_; }

private:
    struct Foe {
        float health;
        bool dead;
    };

    bool findFighter();
    void lookAtHands(int frame, Hand hand, bool jumpPressed);
    void lookAtGun(int frame);
    void lookAtHook(int frame);
    void lookAtPod(int frame);
    void lookAtFoes(int frame);
    void note(Action action, int frame, bool byListener = false) {
        happenings_.push_back({action, frame, byListener});
    }

    TestGame& game_;
    Ref<GameObject> fighter_;
    Ref<RefrenceKeeperAI> inventory_;
    Ref<ShootAI> gun_;
    Ref<Balance> balance_;
    std::vector<Happening> happenings_;

    int slot_ = 0;
    int items_ = 0;
    int rounds_ = 0;
    bool reloading_ = false;
    bool trigger_ = false;
    Hand lastHand_ = Hand::none;
    int handFrame_ = 0;
    int jumpFrame_ = -1000;
    float airTime_ = 0.0f;
    std::map<const void*, bool> hooks_;
    bool podSeen_ = false;
    bool podLanded_ = false;
    std::map<const HealthAI*, Foe> foes_;
};

} // namespace tf::bench
