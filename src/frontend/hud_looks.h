#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

// Components that only present what happens in a match.
namespace tf {

class CanvasGroup;
class EscMenu;
class Graphic;
class PlayerControl;
class Text;

/// Tells the goal, for a moment after its cue has gone, and the main controls, until the player has moved;
/// the pause menu, which lists them all, takes their place while it is open.
class StartNote final : public Component {
public:
    Ref<GameObject> cue;
    Ref<Text> goal;
    Ref<CanvasGroup> strip;

private:
    void update(float dt) override;
    bool playerHasMoved();
    bool paused();

    float age_ = 0;
    bool moved_ = false;
    Ref<PlayerControl> player_;
    Ref<EscMenu> pause_;
};

/// Greets the end of a match with a sound. Its buttons wait a moment, since the player is still firing.
class EndPanel final : public Component {
public:
    /// From its activation until it comes into view.
    static constexpr float delay = 0.5f;

    AudioClip sound;
    /// Takes the place of `sound` if this device's fighter is dead.
    AudioClip soundIfDead;

private:
    void switchedOn() override;
};

/// Tells the grade of the level that has just been won, and the record.
class BestGrade final : public Component {
public:
    Ref<Text> text;

private:
    void switchedOn() override;
};

/// Turns its object.
class Spin final : public Component {
public:
    /// Degrees a second.
    float speed = 0;

private:
    void lateUpdate(float dt) override;
};

/// Keeps an object active for as long as a graphic is switched on.
class ShowWith final : public Component {
public:
    Ref<Graphic> leader;
    Ref<GameObject> follower;

private:
    void lateUpdate(float dt) override;
};

} // namespace tf
