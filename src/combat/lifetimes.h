#pragma once

#include "engine/scene/game_object.h"

// Components that remove their object after a while.
namespace tf {

class Despawn final : public Component {
public:
    float secondsLeft = 1.0f; ///< From the first frame.

private:
    void start() override { Destroyer(); }
    void Destroyer() { object().destroy(secondsLeft); }
};

class KillDust final : public Component {
public:
    float time = 1.0f; ///< Seconds from the first frame.

private:
    void start() override { object().destroy(time); }
};

class KillHolder final : public Component {
private:
    static constexpr float lifetime = 2.0f; ///< Seconds from the first frame.

    void start() override { object().destroy(lifetime); }
};

/// Removes its object shortly after it has touched anything; a little later if that was a fighter.
class DestroyOnCollide final : public Component {
private:
    void contactBegan(const Contact& contact) override;
};

/// Removes its object when that falls into a kill zone.
class KillBottom final : public Component {
public:
    bool kill = true;

private:
    void contactBegan(const Contact& contact) override;
};

} // namespace tf
