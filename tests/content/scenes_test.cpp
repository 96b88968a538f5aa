#include "support/temp_folder.h"
#include "support/test_match.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Drawing loads every picture in view, so this also finds one that is missing.
TEST(Scenes, TheMenuAndAMatchCanBeSavedAsPictures) {
    constexpr std::uintmax_t moreThanAFlatPicture = 50'000;
    const TempFolder folder;
    TestGame menu;
    menu.run(1.0f);
    menu.saveFrame(folder / "menu.png");
    TestMatch({.arena = flatArena(), .bots = 1}).host().saveFrame(folder / "match.png");
    for (const char* picture : {"menu.png", "match.png"})
        EXPECT_GT(file_size(folder / picture), moreThanAFlatPicture);
}

} // namespace
} // namespace tf
