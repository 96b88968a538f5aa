/*
 * Builds the systems of one game and drives them in a fixed order each frame. Messages and input
 * are taken in first, then come physics steps, updates, audio and drawing. Outgoing messages,
 * destruction, a change of scene and the saving of preferences close the frame.
 */
#include "engine/game.h"

#include "engine/audio/audio.h"
#include "engine/core/freed_memory.h"
#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "engine/prefs/preferences.h"
#include "engine/services/files.h"
#include "engine/ui/ui.h"

namespace tf {

Game::Game(GameSetup setup)
    : setup_(std::move(setup)), random_(setup_.seed), physics_(std::make_unique<Physics>()),
      audio_(std::make_unique<Audio>(setup_.assetFolder + "/audio", setup_.audioOutput, setup_.seed)),
      scene_(*this, clock_) {
    // These take the whole game or hang on it, so they are made in the body, when the members
    // built above already exist.
    network_ = std::make_unique<Network>(*this);
    prefs_ = std::make_unique<Preferences>(fileIn(setup_.dataFolder, "preferences.json"));
    ui_ = std::make_unique<Ui>(*this);
    display_.overlay = [this](Painter& painter) { ui_->draw(painter); };
}

// The objects go first, while every system that they may call is still there.
Game::~Game() {
    // The UI and the network are declared after the scene, so without this call they would be
    // destroyed before it.
    scene_.clear();
}

void Game::frame(float seconds, const std::function<void()>& draw) {
    clock_.beginFrame(seconds);
    const double wallNow = setup_.wallClock();
    // The exchange stores the new reading and gives the old one, so the network gets the real time
    // since the last frame or, on the first, since construction.
    network_->receive(static_cast<float>(wallNow - std::exchange(wallAt_, wallNow)));
    // Must precede the UI and the scene, since events fed in since the last frame only become
    // visible here.
    input_.beginFrame();
    ui_->handleInput();
    scene_.startNewcomers();
    while (clock_.nextStep()) stepPhysics();
    scene_.update(clock_.frameTime());
    scene_.routines().resumeTimed();
    scene_.lateUpdate(clock_.frameTime());
    audio_->update(seconds);
    if (draw) draw();
    scene_.routines().resumeAtEndOfFrame();
    network_->send();
    scene_.destroyDoomed();
    if (scene_.loadRequested()) {
        network_->sceneLoaded();
        giveFreedPagesBack();
    }
    prefs_->saveWhenDue(seconds);
}

void Game::loseFocus() {
    prefs_->save();
}

void Game::stepPhysics() {
    // The scene goes first, so that what its objects change here counts in the same physics step.
    scene_.physicsStep(Clock::stepLength);
    physics_->step(Clock::stepLength);
}

} // namespace tf
