/*
 * Builds a temporary asset folder that looks like the shipped one plus one more arena. Untouched
 * entries are symbolic links, while the folders that receive new files are real ones, so nothing
 * is written into the shipped assets. The new level is made from the first arena's text, and
 * setup() then points a game at the folder, which lasts as long as the object does.
 */
#include "support/extra_arena.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <set>

namespace tf {
namespace {

namespace fs = std::filesystem;

fs::path shippedAssets() {
    return TestGame::isolated().assetFolder;
}

/// Links every entry of `from` into `to`, but those that the caller fills itself.
void mirror(const fs::path& from, const fs::path& to, const std::set<std::string>& kept) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (!kept.contains(entry.path().filename()))
            fs::create_symlink(entry.path(), to / entry.path().filename());
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Replaces the first match only. If `from` is missing, find() gives npos and replace() throws
    // std::out_of_range, so a reworded source arena fails loudly here.
    return text.replace(text.find(from), from.size(), to);
}

} // namespace

int shippedLevelCount() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(shippedAssets() / "arenas"))
        count += entry.is_regular_file() && entry.path().extension() == ".json";
    return count;
}

AssetsWithExtraArena::AssetsWithExtraArena(const std::function<std::string(std::string)>& edit)
    : number_(shippedLevelCount() + 1) {
    const fs::path original = shippedAssets();
    // A linked "arenas" or "art" would lead new files into the original, so both are left out here
    // and made as real folders below, as is "arenas" inside "art".
    mirror(original, folder_.path(), {"arenas", "art"});
    mirror(original / "art", folder_ / "art", {"arenas"});
    mirror(original / "art" / "arenas", folder_ / "art" / "arenas", {});
    mirror(original / "arenas", folder_ / "arenas", {});

    std::ifstream first(original / "arenas" / "01_green_acres.json");
    std::string text{std::istreambuf_iterator<char>(first), {}};
    text = replaced(replaced(text, R"("freeForAll": true,)", ""), R"("Green Acres")",
                    fmt::format(R"("{}")", name));
    // Runs last, on the renamed text, so a test can spoil exactly what would be written.
    if (edit) text = edit(std::move(text));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    std::ofstream(folder_ / "arenas" / fmt::format("{:02}_last_stand.json", number_)) << text;
    fs::copy_file(original / "art" / "arenas" / "1.svg", folder_ / picture());
}

std::string AssetsWithExtraArena::picture() const {
    return fmt::format("art/arenas/{}.svg", number_);
}

void AssetsWithExtraArena::dropPicture() {
    fs::remove(folder_ / picture());
}

GameSetup AssetsWithExtraArena::setup() const {
    GameSetup setup = TestGame::isolated();
    setup.assetFolder = folder_.path();
    return setup;
}

} // namespace tf
