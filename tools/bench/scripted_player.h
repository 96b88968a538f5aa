#pragma once

#include "engine/core/random.h"
#include "engine/scene/game_object.h"

namespace tf {
class TestGame;
}

namespace tf::bench {

/// Plays a campaign level as a fair human would, with the keys and the mouse: it fetches a gun, closes in on
/// the nearest bot and shoots. It may look at anything, and changes nothing but the input.
class ScriptedPlayer final {
public:
    ScriptedPlayer(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Call before every frame.
    void play();

private:
    /// What the hands do in one frame.
    struct Moves {
        int walk = 0;
        bool jump = false;
        bool fire = false;
        bool grapple = false;
        Vec3 aim = axis::right;
    };

    Ref<GameObject> nearestBot() const;
    Ref<GameObject> wantedWeapon() const;
    bool armed() const;
    bool sees(Vec3 point) const;
    bool isDeadly(int way) const;

    void fetch(const GameObject& weapon);
    void fight(const GameObject& bot);
    void shootAt(const GameObject& bot);
    void travelTo(Vec3 goal);
    void getUnstuck();
    void press() const;

    TestGame& game_;
    Random random_;
    Ref<GameObject> body_;
    Moves moves_;

    Vec3 checkpoint_{};
    int framesNearCheckpoint_ = 0;
    /// While stuck, it tries something at random for a while.
    Moves detour_;
    int detourFrames_ = 0;
};

} // namespace tf::bench
