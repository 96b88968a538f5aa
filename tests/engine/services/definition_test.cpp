/*
 * Checks how JSON definitions are read and, above all, how they are refused. Most cases run a read
 * through complaintOf, which turns the outcome into a string, so that accepted and refused input
 * can be compared in the same way. The expected messages start with the source's name and, where a
 * field is at fault, the path to it.
 */
#include "engine/services/definition.h"
#include "engine/services/files.h"
#include "engine/services/settings.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf {
namespace {

// Catches DefinitionError alone; an exception of another type escapes and fails the test.
std::string complaintOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DefinitionError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(DefinitionTest, ReadsAFolderInNameOrder) {
    const TempFolder folder;
    // Written before "a", so that the expected order cannot come from the order of creation.
    replaceFile(folder / "b.json", R"({"tint": [1, 0.5, 0], "at": [1, 2, 3]})");
    replaceFile(folder / "a.json", R"({"tint": "#ff000033", "count": 3})");
    replaceFile(folder / "notes.txt", "no definition");

    const auto files = Definition::loadFolder(folder.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name(), "a");
    // The last two digits are the opacity: hex 33 is 51, and 51 / 255 = 0.2. The list of three
    // numbers in the other file leaves it at 1.
    EXPECT_EQ(files[0].get<Color>("tint"), (Color{1, 0, 0, 0.2f}));
    // The value 3 equals the upper bound and is accepted, so bounds include their ends. The last
    // argument stands in when the field is absent, as it is in "b".
    EXPECT_EQ(files[0].get("count", Bounds{1, 3}, 1), 3);
    EXPECT_EQ(files[1].get<Color>("tint"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(files[1].get<Vec3>("at"), Vec3(1, 2, 3));
    EXPECT_EQ(files[1].get("count", Bounds{1, 3}, 1), 1);
    EXPECT_NO_THROW(Definition::loadFolder(folder.path(), {"a", "b"}));
    // The second argument lists names that must be present; the complaint gives the full path of
    // the file that was expected.
    EXPECT_EQ(complaintOf([&] {
                  Definition::loadFolder(folder.path(), {"a", "skins"});
              }),
              (folder / "skins.json").string() + ": is missing");
}

TEST(DefinitionTest, AGapInANumberedRunNamesTheFirstMissingNumber) {
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{1, 2, 3}, "Levels: no file has the level 0; they run from 0 without gaps"},
        {{0, 1, 3, 4}, "Levels: no file has the level 2; they run from 0 without gaps"},
        {{0, 1, 2, 9}, "Levels: no file has the level 3; they run from 0 without gaps"},
    };
    for (const auto& [numbers, complaint] : cases)
        EXPECT_EQ(complaintOf([&] { requireRun("Levels", "level", numbers); }), complaint);
    // The numbers may come in any order, and the last argument moves the start of the run from 0
    // to 1.
    EXPECT_EQ(complaintOf([] { requireRun("Levels", "level", {3, 1, 2}, 1); }), "accepted");
}

TEST(DefinitionTest, EveryComplaintNamesTheFileAndTheField) {
    // The large numbers test range checks ahead of narrowing: 1e60 fits a double but not a float,
    // and 1e308 is far beyond an int. Each must appear in the message as written, which a value
    // converted first could not do.
    const auto gun = Definition::parse(
        R"({"mass": 70, "big": 1e60, "huge": 1e308, "large": 1e30, "tint": "#12345g", "kind": "Bow", "parts": [{"at": [0, "up"]}]})",
        "gun.json");
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { gun["name"]; }, "gun.json: name: is missing"},
        {[&] {
             gun.get("mass", Bounds{1, 50});
         },
         "gun.json: mass: must be from 1 to 50, not 70"},
        {[&] { gun.get("mass", false); }, "gun.json: mass: must be true or false"},
        {[&] { gun.get<float>("big"); },
         "gun.json: big: must be from -3.4028235e+38 to 3.4028235e+38, not 1e+60"},
        {[&] {
             gun.get("huge", Bounds{0.0f, 100.0f});
         },
         "gun.json: huge: must be from 0 to 100, not 1e+308"},
        {[&] {
             gun.get("large", Bounds{0.0f, 100.0f});
         },
         "gun.json: large: must be from 0 to 100, not 1e+30"},
        {[&] {
             gun.get("huge", Bounds{0, 100});
         },
         "gun.json: huge: must be from 0 to 100, not 1e+308"},
        {[&] { gun["mass"]["unit"]; }, "gun.json: mass: must be an object"},
        {[&] { gun.get<Color>("tint"); }, "gun.json: tint: must be a colour"},
        {[&] {
             gun["kind"].oneOf<int>({{"Gun", 1}, {"Fist", 2}});
         },
         "gun.json: kind: must be one of Gun, Fist"},
        {[&] { gun.list("parts")[0].get<Vec2>("at"); }, "gun.json: parts[0].at[1]: must be a number"},
        {[] { Definition::parse("{\n\"a\": }", "cut.json"); }, "cut.json: parse error at line 2"},
        {[] { Definition::load("gone.json"); }, "gone.json: cannot be read: no such file or directory"},
        {[] { Definition::load("/"); }, "/: cannot be read: is a directory"},
    };
    // Compares just the beginning of a message, so a parse error may go on with details that are
    // not pinned down here.
    for (const auto& [read, start] : cases) EXPECT_EQ(complaintOf(read).substr(0, start.size()), start);
}

TEST(SettingsTest, OnlyWebAddressesAreTakenAsPages) {
    const auto complaintAbout = [](const std::string& address) {
        // The address is pasted into the JSON unescaped, so the characters \n in the last bad case
        // reach the parser as an escape and become a real line break. No name is given to parse,
        // and the messages then say "text" in its place.
        return complaintOf(
            [&] { Settings::from(Definition::parse(R"({"crowdfundingAddress": ")" + address + "\"}")); });
    };
    for (const auto* good : {"", "https://localhost/game?ref=menu&x=1", "http://127.0.0.1"}) {
        EXPECT_EQ(complaintAbout(good), "accepted");
    }
    // The right scheme is not enough: an address without a host, or with a space or line break in
    // it, is refused too.
    for (const auto* bad : {"file:///etc/passwd", "--help", "https://", "http://a b", "http://a\\nb"}) {
        EXPECT_EQ(complaintAbout(bad), "text: crowdfundingAddress: must be an http or https address");
    }
}

} // namespace
} // namespace tf
