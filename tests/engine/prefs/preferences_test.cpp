#include "engine/prefs/preferences.h"
#include "engine/services/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

struct PreferencesTest : testing::Test {
    TempFolder folder;
    std::filesystem::path file = folder / "not yet made/preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    {
        Preferences prefs(file);
        prefs.setInt("count", -7);
        prefs.setFloat("whole", 100);
        prefs.setFloat("third", 1.0f / 3);
        prefs.setString("name", "Zoë \"\n\\");
        prefs.setString("cut", "Zo\xc3");
        prefs.setFloat("broken", std::nanf(""));
    }
    const Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("count"), -7);
    EXPECT_EQ(prefs.getFloat("whole"), 100);
    EXPECT_EQ(prefs.getFloat("third"), 1.0f / 3);
    EXPECT_EQ(prefs.getString("name"), "Zoë \"\n\\");
    EXPECT_TRUE(prefs.getString("cut").starts_with("Zo"));
    EXPECT_FALSE(prefs.has("broken"));
    EXPECT_EQ(prefs.getInt("name", 4), 4);
}

TEST_F(PreferencesTest, ChangesReachTheDiskWithinASecondEvenIfTheyKeepComing) {
    Preferences prefs(file);
    for (int frame = 0; frame < 59; ++frame) {
        prefs.setInt("frame", frame);
        prefs.saveWhenDue(1.0f / 60);
    }
    EXPECT_TRUE(Preferences(file).has("frame"));
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptAside) {
    int number = 0;
    for (const auto* text : {"", R"({"Counters": 25)", "[1]", R"({"a": null})", R"({"a": 99999999999})"}) {
        replaceFile(file, text);
        Preferences prefs(file);
        EXPECT_FALSE(prefs.has("a")) << text;
        prefs.setInt("b", 1);
        prefs.save();
        EXPECT_EQ(readFile(file.string() + ".unreadable-" + std::to_string(++number)), text);
        EXPECT_EQ(Preferences(file).getInt("b"), 1);
    }
}

TEST_F(PreferencesTest, AFailedWriteLosesNothingAndIsTriedAgain) {
    const LogCapture log;
    Preferences prefs(file);
    prefs.setInt("Counters", 250);
    prefs.save();

    const std::filesystem::path obstacle = file.string() + ".new";
    std::filesystem::create_directory(obstacle);
    prefs.setInt("Counters", 375);
    prefs.save();
    EXPECT_EQ(Preferences(file).getInt("Counters"), 250);

    std::filesystem::remove(obstacle);
    prefs.saveWhenDue(1);
    EXPECT_EQ(Preferences(file).getInt("Counters"), 375);
}

} // namespace
} // namespace tf
