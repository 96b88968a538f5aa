#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/art.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"

#include <chrono>
#include <ctime>

namespace tf {

class Preferences;
class Ui;

/// Everything that a game takes from the world around it.
struct GameSetup {
    std::string assetFolder;
    std::uint64_t seed = 0;
    AudioOutput audioOutput = AudioOutput::silent;
    std::function<std::time_t()> calendar = [] { return std::time(nullptr); };
    /// Seconds that only grow, as the wall clock goes. The network's time-outs follow it, so that a slow
    /// frame counts in full there, though the game's own clock takes only a tenth of a second from one.
    std::function<double()> wallClock = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    /// Where the player's preferences and progress are kept. Empty: nothing outlives the game.
    std::string dataFolder{};
    /// Where crash reports go. Empty: crashes are left to whoever runs the game.
    std::string crashFolder{};
    Settings settings{};
};

/// One running game with all its systems. A process runs one; a test runs several side by side.
class Game final {
public:
    explicit Game(GameSetup setup);
    ~Game();

    /// Plays one frame of that length. `draw` is called when the frame is ready to be shown.
    void frame(float seconds, const std::function<void()>& draw = {});

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }
    /// The player has turned to something else, and may not come back.
    void loseFocus();

    const std::string& assetFolder() const { return setup_.assetFolder; }
    const std::string& dataFolder() const { return setup_.dataFolder; }
    const std::string& crashFolder() const { return setup_.crashFolder; }
    const Settings& settings() const { return setup_.settings; }
    Preferences& prefs() { return *prefs_; }
    /// The date and time of day.
    std::time_t calendar() const { return setup_.calendar(); }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Display& display() { return display_; }
    Art& art() { return art_; }
    Fonts& fonts() { return fonts_; }
    SharedState& shared() { return shared_; }
    TemplateLibrary& templates() { return templates_; }
    Physics& physics() { return *physics_; }
    Audio& audio() { return *audio_; }
    Scene& scene() { return scene_; }
    Ui& ui() { return *ui_; }
    Network& network() { return *network_; }

private:
    void stepPhysics();

    GameSetup setup_;
    std::unique_ptr<Preferences> prefs_;
    Clock clock_;
    Random random_;
    Input input_;
    Display display_;
    Art art_{setup_.assetFolder + "/art"};
    Fonts fonts_;
    SharedState shared_;
    TemplateLibrary templates_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Audio> audio_;
    Scene scene_;
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<Network> network_;
    double wallAt_ = setup_.wallClock();
    bool quitting_ = false;
};

} // namespace tf
