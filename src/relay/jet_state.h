#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class AudioSource;
class Drawable;

/// The two flames of a jetpack, and the roar that goes with them.
class JetFlames {
public:
    Ref<Drawable> jetFlashL;
    Ref<Drawable> jetFlashR;
    /// Loops the jet's sound.
    Ref<AudioSource> roar;

protected:
    void showFlames(bool burning);

private:
    bool roaring_ = false;
};

/// Shows on a placeholder whether its owner's jet is firing.
class SyncJetState final : public Component, public JetFlames {
public:
    /// The relay object.
    Ref<GameObject> parent;
    bool jetState = false;

private:
    void update(float dt) override;
};

/// Shows on a placeholder whatever `jetState` is set to.
class SyncJetStateAI final : public Component, public JetFlames {
public:
    bool jetState = false;

private:
    void update(float) override { showFlames(jetState); }
};

} // namespace tf
