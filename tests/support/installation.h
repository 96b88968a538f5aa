#pragma once

#include "engine/prefs/preferences.h"
#include "shared/sync_data.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

#include <optional>

namespace tf {

/// One player's copy of the game, with a data folder that lasts from launch to launch and a calendar to turn.
class Installation {
public:
    static constexpr std::time_t day = 24 * 60 * 60;

    std::time_t now = 20'000 * day;

    /// Quits the running game, if there is one, and starts another up to its menu.
    TestGame& launch() {
        game_.reset();
        GameSetup setup = TestGame::isolated();
        setup.dataFolder = folder_.path();
        setup.calendar = [this] { return now; };
        game_.emplace(TestGame::Content::tumblefire, std::move(setup));
        game_->game().display().setScreenSize({1920, 1080});
        game_->run(0.5f);
        return *game_;
    }

    /// Quits the running game.
    void quit() { game_.reset(); }

    TestGame& game() { return *game_; }
    const std::filesystem::path& folder() const { return folder_.path(); }
    Preferences& prefs() { return game_->game().prefs(); }
    SyncData& record() { return game_->shared<SyncData>(); }
    Display& display() { return game_->game().display(); }
    /// What a kill at this moment would leave.
    Preferences onDisk() const { return Preferences(folder_ / "preferences.json"); }

    void pressEscape() {
        game_->tap(Key::Escape);
        game_->run(0.6f);
    }

private:
    TempFolder folder_;
    std::optional<TestGame> game_;
};

} // namespace tf
