#pragma once

#include "engine/core/random.h"
#include "engine/scene/game_object.h"

#include <deque>
#include <optional>

namespace tf {
class TestGame;
}

namespace tf::bench {

/// What holds a person back.
struct PlayerLimits {
    /// It knows only what the screen shows around its fighter.
    bool screenOnly = false;
    /// Its hands carry out what it saw this many frames ago.
    int lateFrames = 0;
    /// Its shots stray by up to this much either way.
    float aimErrorDeg = 0;
};

/// A player at a 1280x720 screen, a quarter of a second behind the game and a few degrees off.
inline constexpr PlayerLimits aPerson{.screenOnly = true, .lateFrames = 15, .aimErrorDeg = 4};

/// Plays a campaign level as a fair human would, with the keys and the mouse: it fetches a gun, closes in on
/// the nearest bot and shoots, keeping off lava, edges and ground that trembles. Unless it is held back, it
/// may look at anything. It changes nothing but the input.
class ScriptedPlayer final {
    /// How long a person's hand keeps one error before it wanders to another.
    static constexpr int aimSteadyFrames = 15;

public:
    ScriptedPlayer(TestGame& game, std::uint64_t seed, PlayerLimits limits = {})
        : game_(game), random_(seed), limits_(limits) {}

    /// Call before every frame.
    void play();

private:
    /// What the hands do in one frame.
    struct Moves {
        int walk = 0;
        bool jump = false;
        bool fire = false;
        bool grapple = false;
        bool pickUp = false;
        Vec3 aim = axis::right;
    };

    Ref<GameObject> nearestBot() const;
    Ref<GameObject> wantedWeapon() const;
    bool armed() const;
    bool sees(Vec3 point) const;
    bool onScreen(Vec3 point) const;
    bool noticed(const GameObject& thing) const;
    bool isDeadly(int way) const;
    static bool trembles(const GameObject& ground);
    void leaveTremblingGround();

    void fetch(const GameObject& weapon);
    void fight(const GameObject& bot);
    void shootAt(const GameObject& bot);
    void travelTo(Vec3 goal);
    void search();
    void getUnstuck();
    Vec3 stray(Vec3 aim);
    void press(const Moves& moves) const;

    TestGame& game_;
    Random random_;
    PlayerLimits limits_;
    Ref<GameObject> body_;
    Moves moves_;
    /// What the hands have yet to do, oldest first.
    std::deque<Moves> planned_;
    std::optional<Vec3> lastSeenBot_;
    float aimError_ = 0;
    int framesOnError_ = aimSteadyFrames;

    Vec3 checkpoint_{};
    int framesNearCheckpoint_ = 0;
    /// While stuck, it tries something at random for a while.
    Moves detour_;
    int detourFrames_ = 0;
};

} // namespace tf::bench
