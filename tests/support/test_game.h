#pragma once

#include "engine/game.h"

namespace tf {

class OffscreenRenderer;

/// A whole game without a window, stepped by hand at 60 frames a game second.
class TestGame final {
public:
    static constexpr float frameLength = 1.0f / 60.0f;
    enum class Content { none, tumblefire };

    /// A setup that stores nothing and sends nothing beyond this machine.
    static GameSetup isolated(std::uint64_t seed = 1);

    /// With content, the menu is loaded by the first frame.
    explicit TestGame(Content content = Content::tumblefire, GameSetup setup = isolated());
    ~TestGame();

    Game& game() { return game_; }
    Scene& scene() { return game_.scene(); }
    template <class T>
    T& shared() {
        return game_.shared().get<T>();
    }

    void step(int frames = 1);
    /// One frame of that length, as a slow machine gives it. The game's own clock takes at most a tenth
    /// of a second from it; the wall clock that it was handed takes all of it.
    void stepSlowly(float seconds);
    void run(float seconds);
    /// Steps until the condition holds; false if it did not within the time.
    bool runUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    void hold(Key key) { game_.input().feed(KeyEvent{key, true}); }
    void release(Key key) { game_.input().feed(KeyEvent{key, false}); }
    /// Down and up again within the next frame.
    void tap(Key key);
    void movePointer(Vec2 position);
    /// Where the pointer was last moved to. Nothing happens if the button is in that state already.
    void setButton(MouseButton button, bool down);

    /// Draws the game as it is now, at the size of its display, without a screen.
    OffscreenRenderer& renderer();
    /// Writes that picture as a PNG file.
    void saveFrame(const std::string& file);
    /// Called in every frame from now on, when the frame is ready to be shown, as a window shows it.
    void showEachFrame(std::function<void()> show) { show_ = std::move(show); }

private:
    static GameSetup onOwnWallClock(GameSetup setup, const double& wallSeconds);

    /// The wall clock that the game is handed, which moves with its frames.
    double wallSeconds_ = 0.0;
    Game game_;
    Vec2 mouse_{};
    std::unique_ptr<OffscreenRenderer> renderer_;
    std::function<void()> show_;
};

} // namespace tf
