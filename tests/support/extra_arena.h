#pragma once

#include "support/temp_folder.h"
#include "support/test_game.h"

#include <functional>
#include <string>

namespace tf {

/// The game's assets, with every file in its place but one more arena, made as a designer makes one: a copy
/// of the first, renamed after the next free level number, and a picture for its card. So it stays the last
/// level however many arenas the game ships.
class AssetsWithExtraArena final {
public:
    /// `edit` changes the copied file's text further, to spoil it.
    explicit AssetsWithExtraArena(const std::function<std::string(std::string)>& edit = {});

    GameSetup setup() const;
    /// Of the level that the added arena is, from 1.
    int number() const { return number_; }
    /// Its card's picture, as the game names it.
    std::string picture() const;
    /// Takes the card's picture away again, as a designer might forget it.
    void dropPicture();
    static constexpr std::string_view name = "Last Stand";

private:
    TempFolder folder_;
    int number_ = 0;
};

/// How many levels the game's own arena files make.
int shippedLevelCount();

} // namespace tf
