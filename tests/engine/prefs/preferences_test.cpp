/*
 * Checks that a preferences file survives restarts, damage, failed writes and two stores at the
 * same path. A store reads the file when it is made, holds a lock beside it, and writes on save,
 * when a save falls due, or when it goes out of scope. Many tests open a second, short-lived store
 * on the same path to see what is on the disk; it can read while the first holds the lock. Notices
 * are taken once, so the order in which a test takes them matters.
 */
#include "engine/prefs/preference_format.h"
#include "engine/prefs/preferences.h"
#include "engine/services/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <functional>
#include <memory>

namespace tf {
namespace {

using Notice = Preferences::Notice;
using Notices = std::vector<Notice>;

struct PreferencesTest : testing::Test {
    TempFolder folder;
    // The folder does not exist at first, so the store has to make it before it can write.
    std::filesystem::path file = folder / "not yet made/preferences.json";

    /// A store with a balance and a purchase on the disk, which it has closed again.
    void keepProgress() {
        // The store is closed at the end of this method, which writes the values and frees the
        // lock for the next one.
        Preferences prefs(file);
        prefs.setInt("Counters", 5000);
        prefs.setInt("Owned Maps number 2", 1);
        prefs.setString("name", "Zoë");
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    {
        Preferences prefs(file);
        prefs.setInt("count", -7);
        prefs.setFloat("whole", 100);
        prefs.setFloat("third", 1.0f / 3);
        prefs.setString("name", "Zoë \"\n\\");
        // The last byte begins a two-byte UTF-8 character that never ends. Such text must not make
        // the whole file unreadable.
        prefs.setString("cut", "Zo\xc3");
        // JSON has no way to write a NaN, so the key is left out and the other values are kept.
        prefs.setFloat("broken", std::nanf(""));
    }
    const Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("count"), -7);
    EXPECT_EQ(prefs.getFloat("whole"), 100);
    EXPECT_EQ(prefs.getFloat("third"), 1.0f / 3);
    EXPECT_EQ(prefs.getString("name"), "Zoë \"\n\\");
    EXPECT_TRUE(prefs.getString("cut").starts_with("Zo"));
    EXPECT_FALSE(prefs.has("broken"));
    // A value of another kind gives the caller's fallback and not a conversion.
    EXPECT_EQ(prefs.getInt("name", 4), 4);
}

TEST_F(PreferencesTest, ChangesReachTheDiskWithinASecondEvenIfTheyKeepComing) {
    Preferences prefs(file);
    // 59 frames of 1/60 s come to just under a second. A wait that began anew with each change
    // would not have saved by then.
    for (int frame = 0; frame < 59; ++frame) {
        prefs.setInt("frame", frame);
        prefs.saveWhenDue(1.0f / 60);
    }
    EXPECT_TRUE(Preferences(file).has("frame"));
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptAside) {
    int number = 0;
    // The last text holds a whole object with more behind it. It is refused as a whole too, so its
    // "a" must not show up.
    for (const auto* text : {"", R"({"Counters": 25)", "[1]", R"("a")", R"({"a": 1} x)"}) {
        replaceFile(file, text);
        Preferences prefs(file);
        EXPECT_FALSE(prefs.has("a")) << text;
        prefs.setInt("b", 1);
        prefs.save();
        // The numbers go up with each file kept aside, so an earlier one is not overwritten.
        EXPECT_EQ(readFile(file.string() + ".unreadable-" + std::to_string(++number)), text);
        EXPECT_EQ(Preferences(file).getInt("b"), 1);
    }
}

TEST_F(PreferencesTest, AFileFromANewerVersionLosesNothing) {
    // These are values that the store has no kind for, or numbers beyond the range of int. They
    // are kept as raw text, so that they can be written back unchanged.
    const Preferences::Foreign newer = {
        {"flag", "true"},      {"none", "null"},        {"table", R"({"a":[1,{"b":false}]})"},
        {"list", "[1,\"x\"]"}, {"huge", "99999999999"}, {"deep", "-99999999999"},
        {"vast", "1e+300"},    {"Counters", "[5000]"},
    };
    replaceFile(file, encodePreferences({{"wins", 3}, {"name", "Zoë"}}, newer));
    replaceFile(file.string() + ".backup", readFile(file).value());
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.takeNotices(), Notices{});
        EXPECT_EQ(prefs.getInt("wins"), 3);
        // The number is held to the range for the reader alone. The text 99999999999 stays in the
        // file, as the comparison at the end shows.
        EXPECT_EQ(prefs.getInt("huge"), INT_MAX);
        EXPECT_EQ(prefs.getInt("deep"), INT_MIN);
        EXPECT_EQ(prefs.getFloat("wins"), 3.0f) << "a whole number is a number";
        EXPECT_EQ(prefs.takeResetKeys(), std::vector<std::string>{}) << "held to the range, not reset";
        EXPECT_TRUE(prefs.has("flag"));
        EXPECT_EQ(prefs.getInt("flag", 7), 7);
        EXPECT_EQ(prefs.getString("flag", "x"), "x");
        EXPECT_EQ(prefs.getInt("Counters", 250), 250);
        // Reading a key whose value cannot be used reports it, in the order of reading, and
        // reading it again does not. The caller got its fallback in place of a value that is
        // there.
        EXPECT_EQ(prefs.takeResetKeys(), (std::vector<std::string>{"flag", "Counters"}));
        EXPECT_EQ(prefs.getInt("flag", 7), 7);
        EXPECT_EQ(prefs.takeResetKeys(), std::vector<std::string>{}) << "said once";
        prefs.setInt("Counters", 250);
        prefs.setInt("wins", 4);
    }
    auto expected = newer;
    // Writing a key replaces what was kept for it, so Counters moves from the foreign values to
    // the ordinary ones.
    expected.erase("Counters");
    const auto saved = decodePreferences(readFile(file).value());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->foreign, expected) << "kept as they were";
    EXPECT_EQ(saved->values, (Preferences::Values{{"Counters", 250}, {"name", "Zoë"}, {"wins", 4}}));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-1"));
}

TEST_F(PreferencesTest, ADamagedFileGivesWayToItsBackup) {
    namespace fs = std::filesystem;
    // Each damage meets a file that a closed store has just written, with a backup beside it.
    const std::pair<std::string, std::function<void()>> damages[] = {
        {"cut short", [&] { fs::resize_file(file, 20); }},
        {"emptied", [&] { fs::resize_file(file, 0); }},
        {"zeroed", [&] { replaceFile(file, std::string(fs::file_size(file), '\0')); }},
        {"a folder", [&] { fs::remove(file), fs::create_directory(file); }},
        {"a broken link", [&] { fs::remove(file), fs::create_symlink("nowhere", file); }},
    };
    for (const auto& [damage, doDamage] : damages) {
        keepProgress();
        doDamage();
        Preferences prefs(file);
        EXPECT_EQ(prefs.takeNotices(), Notices{Notice::restored}) << damage;
        EXPECT_EQ(prefs.getInt("Counters"), 5000) << damage;
        EXPECT_TRUE(prefs.has("Owned Maps number 2")) << damage;
        EXPECT_EQ(prefs.getString("name"), "Zoë") << damage;
        // The status of the link itself is asked for, because exists() follows a link and would
        // call a broken one missing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(prefs.keptAside()))) << damage;
        EXPECT_EQ(Preferences(file).getInt("Counters"), 5000) << damage << ": the file itself is mended";
    }

    const std::string backup = file.string() + ".backup";
    // The two lengths differ so that the files kept aside can be told apart afterwards, 3 bytes
    // for the file and 4 for its backup.
    fs::resize_file(file, 3);
    fs::resize_file(backup, 4);
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.takeNotices(), Notices{Notice::bothDamaged});
        prefs.setInt("Counters", 250);
        prefs.save();
        EXPECT_EQ(fs::file_size(prefs.keptAside()), 3);
        EXPECT_EQ(fs::file_size(prefs.backupKeptAside()), 4) << "the damaged backup is not overwritten";
    }

    // Without any backup the notice is a different one from that for two damaged files.
    fs::remove(backup);
    fs::resize_file(file, 3);
    EXPECT_EQ(Preferences(file).takeNotices(), Notices{Notice::startedAfresh});
}

TEST_F(PreferencesTest, AStoreWaitsForTheOtherGameAndThenLosesNeitherGamesChanges) {
    auto first = std::make_unique<Preferences>(file);
    first->setInt("Counters", 100);
    first->setString("name", "Zoë");
    first->save();

    Preferences second(file);
    EXPECT_EQ(second.takeNotices(), Notices{Notice::inUse});
    EXPECT_EQ(second.getInt("Counters"), 100);
    // A change made through saveNow counts once it is on the disk or not at all. The store has no
    // lock, so the purchase is refused and undone.
    EXPECT_FALSE(second.saveNow([&] { second.setInt("Owned Skin number 1", 1); }));
    EXPECT_FALSE(second.has("Owned Skin number 1"));
    // These changes wait in memory. Saving when due must not touch the file while the first store
    // holds it.
    second.add("Counters", 25);
    second.setInt("wins", 3);
    second.erase("name");
    second.saveWhenDue(2);
    EXPECT_EQ(Preferences(file).getInt("Counters"), 100);

    first->add("Counters", -40);
    // Closing the first store writes 100 - 40 = 60 and frees the lock.
    first.reset();
    second.saveWhenDue(2);
    EXPECT_EQ(second.takeNotices(), Notices{Notice::takenOver});
    const Preferences onDisk(file);
    // The change of +25 is applied to what the other store left, 60 + 25 = 85. Writing the second
    // store's own total of 125 would lose the other's -40.
    EXPECT_EQ(onDisk.getInt("Counters"), 85);
    EXPECT_EQ(onDisk.getInt("wins"), 3);
    EXPECT_FALSE(onDisk.has("name"));
}

TEST_F(PreferencesTest, AStoreThatLosesItsLockToAnotherGameStopsSavingUntilItIsFree) {
    namespace fs = std::filesystem;
    const fs::path lock = file.string() + ".lock";
    const std::pair<std::string, std::function<void()>> hazards[] = {
        {"deleted", [&] { fs::remove(lock); }},
        {"a folder", [&] { fs::remove(lock), fs::create_directory(lock); }},
        {"its folder deleted", [&] { fs::remove_all(file.parent_path()); }},
    };
    // The first store still believes it has the lock when the harm is done, so the second can take
    // a new one without a notice. The first has to find that out before it writes.
    for (const auto& [hazard, doHarm] : hazards) {
        keepProgress();
        Preferences first(file);
        first.setString("name", "Ada");
        doHarm();
        auto second = std::make_unique<Preferences>(file);
        EXPECT_EQ(second->takeNotices(), Notices{}) << hazard;

        // The purchase is undone, but the name set earlier stays as an unsaved change and is
        // merged in once the second store is closed.
        EXPECT_FALSE(first.saveNow([&] { first.setInt("Owned Skin number 1", 1); })) << hazard;
        EXPECT_FALSE(first.has("Owned Skin number 1")) << hazard;
        EXPECT_TRUE(first.inUseElsewhere()) << hazard;
        EXPECT_EQ(first.takeNotices(), Notices{Notice::inUse}) << hazard;
        EXPECT_TRUE(second->saveNow([&] { second->setInt("Owned Skin number 2", 1); })) << hazard;

        second.reset();
        first.saveWhenDue(2);
        EXPECT_EQ(first.takeNotices(), Notices{Notice::takenOver}) << hazard;
        const Preferences onDisk(file);
        EXPECT_TRUE(onDisk.has("Owned Skin number 2")) << hazard;
        EXPECT_FALSE(onDisk.has("Owned Skin number 1")) << hazard;
        EXPECT_EQ(onDisk.getString("name"), "Ada") << hazard << ": the unsaved change waited";
        fs::remove_all(file.parent_path());
    }
}

TEST_F(PreferencesTest, AStoreWhoseFolderIsDeletedWritesItBackWhole) {
    keepProgress();
    Preferences prefs(file);
    std::filesystem::remove_all(file.parent_path());
    // Nothing has changed in the store, yet it must notice that its file is gone and write all its
    // values, not just changes.
    prefs.saveWhenDue(2);
    EXPECT_EQ(Preferences(file).getInt("Counters"), 5000);
    EXPECT_EQ(Preferences(file).takeNotices(), Notices{Notice::inUse}) << "locked again";
}

TEST_F(PreferencesTest, AGameThatWasKilledHoldsTheFileNoLonger) {
    keepProgress();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child dies with the store open and no destructor run, so nothing in the program can free
    // the lock. SIGKILL also keeps it from going on into the rest of the test.
    if (child == 0) {
        const Preferences holder(file);
        raise(SIGKILL);
    }
    int status = 0;
    // The parent waits until the child is gone; before that the lock could still be held.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Preferences(file).takeNotices(), Notices{});
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileAndNoDraft) {
    keepProgress();
    Preferences prefs(file);
    // A limit on the size of files fails the write as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again. Over the limit the system sends SIGXFSZ, which would end the process if it
    // were not ignored; ignored, the write returns an error.
    const rlimit small{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const LogCapture log;
    EXPECT_FALSE(prefs.saveNow([&] { prefs.setString("name", std::string(100, 'z')); }));
    // The limit holds for every file of the process, so it is lifted before the checks write or
    // read anything.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(prefs.getString("name"), "Zoë");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    EXPECT_EQ(Preferences(file).getInt("Counters"), 5000);
}

TEST_F(PreferencesTest, AFailedWriteLosesNothingAndIsTriedAgain) {
    const LogCapture log;
    Preferences prefs(file);
    prefs.setInt("Counters", 250);
    prefs.save();

    const std::filesystem::path obstacle = file.string() + ".new";
    // A folder at the path of the draft makes each write fail, while the file itself stays
    // readable with its 250.
    std::filesystem::create_directory(obstacle);
    prefs.setInt("Counters", 375);
    prefs.save();
    EXPECT_EQ(Preferences(file).getInt("Counters"), 250);

    EXPECT_EQ(prefs.takeNotices(), Notices{Notice::saveFailing});
    EXPECT_EQ(prefs.problem(), "the save file cannot be written (is a directory)") << "ends a sentence";
    // The failed purchase takes back its -100 alone. The earlier 375, which has not been saved
    // either, must stay.
    EXPECT_FALSE(prefs.saveNow([&] { prefs.add("Counters", -100); }));
    EXPECT_EQ(prefs.getInt("Counters"), 375);
    EXPECT_EQ(prefs.takeNotices(), Notices{}) << "said once";
    prefs.saveWhenDue(1);
    EXPECT_EQ(prefs.takeNotices(), Notices{}) << "a retry tells nothing new";
    prefs.setInt("showFPS", 1);
    // The new change fails to save as well, and this is reported again because the player has more
    // to lose than at the first notice.
    prefs.save();
    EXPECT_EQ(prefs.takeNotices(), Notices{Notice::saveFailing})
        << "a later change is not lost without a word";

    std::filesystem::remove(obstacle);
    // The retry writes everything that had waited, both the 375 and the later key.
    prefs.saveWhenDue(1);
    EXPECT_EQ(Preferences(file).getInt("Counters"), 375);
    EXPECT_EQ(Preferences(file).getInt("showFPS"), 1);
    EXPECT_EQ(prefs.takeNotices(), Notices{Notice::savingAgain});
}

} // namespace
} // namespace tf
