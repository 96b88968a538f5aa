#include "bench/random_player.h"
#include "bench/rope_contrast.h"
#include "bench/scenarios.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "fighter/ai_setup.h"
#include "fighter/player_control.h"
#include "shared/names.h"
#include "support/test_match.h"

#include <cmath>

namespace tf::bench {
namespace {

/// Counts what ground one part of the fighter touches.
class GroundTouches final : public Component {
public:
    int count = 0;

private:
    void contactBegan(const Contact& contact) override {
        if (contact.layer == layers::ground) ++count;
    }
    void contactEnded(const Contact& contact) override {
        if (contact.layer == layers::ground) --count;
    }
};

/// One fighter on flat ground, watched frame by frame.
class Trial final {
public:
    float tilt = 0.0f;
    float height = 0.0f;
    float jointGap = 0.0f;

    /// Alone, the fighter would win at once, and the end panel would take the pointer.
    Trial() {
        body().get<AISetup>()->setEnabled(false);
        for (const Ref<Collider>& collider : body().allBelow<Collider>())
            touches_.push_back(collider->object().add<GroundTouches>());
    }

    TestGame& game() { return match_.host(); }
    GameObject& body() { return localFighter(game()); }
    PlayerControl& control() { return *body().get<PlayerControl>(); }

    /// Lets the fighter come to rest at x, and forgets its tilt and height so far.
    void settleAt(float x) {
        watch(3.0f);
        body().setPosition({x, body().position().y, 0.0f});
        watch(2.0f);
        restingHeight_ = body().position().y;
        tilt = height = 0.0f;
    }

    void watch(float seconds, const std::function<void()>& eachFrame = {}) {
        for (long frame = std::lround(seconds / TestGame::frameLength); frame > 0; --frame) {
            if (eachFrame) eachFrame();
            step();
        }
    }

    /// Watches until `done` holds after a frame, for at most `limit`, and gives the time that took.
    float secondsUntil(float limit, const std::function<bool()>& done) {
        for (long frame = 1; frame <= std::lround(limit / TestGame::frameLength); ++frame) {
            step();
            if (done()) return static_cast<float>(frame) * TestGame::frameLength;
        }
        return limit;
    }

    /// Some part of the fighter touches the ground.
    bool grounded() const {
        return std::ranges::any_of(touches_, [](const Ref<GroundTouches>& part) { return part->count > 0; });
    }

    /// How far the right foot is ahead of the left.
    float feetApart() {
        const auto footX = [&](std::string_view path) { return body().find(path)->position().x; };
        return footX("ULRLR/LLRLR/LimbEnd") - footX("ULLLR/LLLLR/LimbEnd");
    }

private:
    void step() {
        match_.step();
        tilt = std::max(tilt, std::abs(signedAngle(body().angle())));
        height = std::max(height, body().position().y - restingHeight_);
        for (const Ref<HingeJoint>& hinge : body().allBelow<HingeJoint>())
            jointGap = std::max(jointGap, hinge->gap());
    }

    TestMatch match_;
    std::vector<Ref<GroundTouches>> touches_;
    float restingHeight_ = 0.0f;
};

/// The stride has visibly begun once one foot has moved this far along the ground against the other, from
/// where the two stood when the key went down: about a quarter of a leg, and far more than standing sways
/// them. The delay counts from the frame in which the key goes down, so it includes the key's way to the
/// body.
constexpr float visibleStride = 1.0f;

void measureWalking(Trial& trial) {
    constexpr float stretch = 3.0f;
    constexpr float runUp = 1.0f;
    constexpr float idealSpeed = 49.0f;
    float worstSpeed = idealSpeed;
    float worstTilt = 0.0f;
    float worstDelay = 0.0f;
    float strideSum = 0.0f;
    float lastAhead = 0.0f;
    for (const auto& [key, start] : {std::pair{Key::D, -150.0f}, {Key::A, 150.0f}}) {
        trial.settleAt(start);
        const float standingApart = trial.feetApart();
        trial.game().hold(key);
        const float delay = trial.secondsUntil(
            runUp, [&] { return std::abs(trial.feetApart() - standingApart) >= visibleStride; });
        worstDelay = std::max(worstDelay, delay);
        trial.watch(runUp - delay);
        trial.tilt = 0.0f;
        const float from = trial.body().position().x;
        trial.watch(stretch, [&] {
            const float ahead = trial.feetApart();
            strideSum += std::abs(ahead - std::exchange(lastAhead, ahead));
        });
        trial.game().release(key);
        const float speed = std::abs(trial.body().position().x - from) / stretch;
        if (std::abs(speed - idealSpeed) > std::abs(worstSpeed - idealSpeed)) worstSpeed = speed;
        worstTilt = std::max(worstTilt, trial.tilt);
    }
    report("walk_speed", worstSpeed);
    report("walk_tilt_deg", worstTilt);
    report("feet_passing_speed", strideSum / (2.0f * stretch));
    report("stride_delay_s", worstDelay);
}

/// Time in the air: from the first frame in which no part of the fighter touches the ground to the first in
/// which one does again.
float airTimeOfJump(Trial& trial) {
    constexpr float takeOffLimit = 0.5f;
    constexpr float flightLimit = 3.0f;
    trial.game().tap(Key::Space);
    const float takeOff = trial.secondsUntil(takeOffLimit, [&] { return !trial.grounded(); });
    const float flight = trial.secondsUntil(flightLimit, [&] { return trial.grounded(); });
    trial.watch(flightLimit - takeOff - flight);
    return flight;
}

/// Most jumps are pressed on the run, at any moment of a stride, so those are measured too: every three
/// frames over more than two strides, close enough that no moment of a stride is missed.
void measureJumping(Trial& trial) {
    constexpr float firstRunUp = 0.3f;
    constexpr float runUpStep = 0.05f;
    constexpr int runUps = 22;
    trial.settleAt(0.0f);
    report("jump_air_s", airTimeOfJump(trial));
    report("jump_height", trial.height);
    float longestFlight = 0.0f;
    float lowestOnTheRun = Physics::unlimited;
    for (int runUp = 0; runUp < runUps; ++runUp) {
        trial.settleAt(-150.0f);
        trial.game().hold(Key::D);
        trial.watch(firstRunUp + runUpStep * static_cast<float>(runUp));
        longestFlight = std::max(longestFlight, airTimeOfJump(trial));
        trial.game().release(Key::D);
        lowestOnTheRun = std::min(lowestOnTheRun, trial.height);
    }
    report("run_jump_air_s_max", longestFlight);
    report("run_jump_height_min", lowestOnTheRun);

    trial.settleAt(0.0f);
    trial.watch(0.5f, [&] { trial.control().space = true; });
    trial.watch(3.0f);
    report("held_jump_height", trial.height);
}

void swing(Trial& trial) {
    trial.settleAt(0.0f);
    GameObject& ceiling = trial.game().scene().create("Ceiling", {0.0f, 40.0f, 0.0f});
    ceiling.setLayer(layers::ground);
    ceiling.add<Collider>(BoxShape{{200.0f, 10.0f, 40.0f}});
    trial.watch(0.2f, [&] { pointAt(trial.game(), {25.0f, 30.0f, 0.0f}); });
    trial.game().setButton(MouseButton::right, true);
    trial.watch(2.0f);
    trial.game().setButton(MouseButton::right, false);
    trial.watch(3.0f);
    report("swing_height", trial.height);
}

/// Each line has half the delay, since a message goes from one client to the other through the host.
void measureCopyError() {
    constexpr int frames = 60 * 60;
    constexpr float delayBetweenClients = 0.04f;
    TestMatch match({.clients = 2, .relayed = true});
    for (UdpRelay& relay : match.relays()) relay.delay = delayBetweenClients / 2.0f;

    RandomPlayer player(match.client(0), 1, false);
    const GameObject& body = localFighter(match.client(0));
    const Ref<GameObject> copy = copyOn(match.client(1), body);
    double sum = 0.0;
    for (int frame = 0; frame < frames; ++frame) {
        player.play();
        match.step();
        sum += glm::distance(body.position(), copy->position());
    }
    report("copy_error_mean", sum / frames);
}

} // namespace

void fighter() {
    Trial trial;
    trial.settleAt(0.0f);
    trial.watch(10.0f);
    report("stand_tilt_deg", trial.tilt);
    measureWalking(trial);
    measureJumping(trial);
    swing(trial);
    report("joint_gap", trial.jointGap);
    measureCopyError();
    report("rope_contrast_min", ropeContrastMin());
}

} // namespace tf::bench
