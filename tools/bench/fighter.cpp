#include "bench/random_player.h"
#include "bench/scenarios.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "fighter/ai_setup.h"
#include "fighter/player_control.h"
#include "shared/names.h"
#include "support/test_match.h"

#include <cmath>

namespace tf::bench {
namespace {

/// One fighter on flat ground, watched frame by frame.
class Trial final {
public:
    float tilt = 0.0f;
    float height = 0.0f;
    float jointGap = 0.0f;

    /// Alone, the fighter would win at once, and the end panel would take the pointer.
    Trial() { body().get<AISetup>()->setEnabled(false); }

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
            match_.step();
            tilt = std::max(tilt, std::abs(signedAngle(body().angle())));
            height = std::max(height, body().position().y - restingHeight_);
            for (const Ref<HingeJoint>& hinge : body().allBelow<HingeJoint>())
                jointGap = std::max(jointGap, hinge->gap());
        }
    }

private:
    TestMatch match_;
    float restingHeight_ = 0.0f;
};

void measureWalking(Trial& trial) {
    constexpr float stretch = 3.0f;
    constexpr float idealSpeed = 49.0f;
    float worstSpeed = idealSpeed;
    float worstTilt = 0.0f;
    float strideSum = 0.0f;
    float lastAhead = 0.0f;
    for (const auto& [key, start] : {std::pair{Key::D, -150.0f}, {Key::A, 150.0f}}) {
        trial.settleAt(start);
        trial.game().hold(key);
        trial.watch(1.0f);
        trial.tilt = 0.0f;
        const float from = trial.body().position().x;
        trial.watch(stretch, [&] {
            const auto footX = [&](std::string_view path) { return trial.body().find(path)->position().x; };
            const float ahead = footX("ULRLR/LLRLR/LimbEnd") - footX("ULLLR/LLLLR/LimbEnd");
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
}

void measureJumping(Trial& trial) {
    trial.settleAt(0.0f);
    trial.game().tap(Key::Space);
    trial.watch(2.0f);
    report("jump_height", trial.height);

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
}

} // namespace tf::bench
