#pragma once

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

#include <ctime>

namespace tf {

/// Everything that a game takes from the world around it.
struct GameSetup {
    std::string assetFolder;
    std::uint64_t seed = 0;
    std::function<std::time_t()> calendar = [] { return std::time(nullptr); };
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

    const std::string& assetFolder() const { return setup_.assetFolder; }
    /// The date and time of day.
    std::time_t calendar() const { return setup_.calendar(); }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    SharedState& shared() { return shared_; }
    TemplateLibrary& templates() { return templates_; }
    Scene& scene() { return scene_; }

private:
    void stepPhysics();

    GameSetup setup_;
    Clock clock_;
    Random random_;
    Input input_;
    SharedState shared_;
    TemplateLibrary templates_;
    Scene scene_;
    bool quitting_ = false;
};

} // namespace tf
