// Kills a game at random moments while it buys up the shop, and inspects what it leaves on the disk.

#include "bench/save_hazards.h"
#include "bench/scenarios.h"
#include "bench/shopping.h"
#include "engine/prefs/preference_format.h"
#include "engine/services/files.h"
#include "shared/pref_keys.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

namespace tf::bench {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr int killCount = 200;

/// The life of the child process. It stops itself just before the first purchase.
[[noreturn]] void goShopping(const TempFolder& folder, const Wares& wares) {
    GameSetup setup = TestGame::isolated();
    setup.dataFolder = folder.path();
    TestGame game(TestGame::Content::tumblefire, setup);
    game.step(2);
    // Set after the two frames, so it overwrites whatever balance they left and audit() can count
    // from exactly `fortune`.
    game.game().prefs().setInt(prefKeys::counters, fortune);
    game.game().prefs().save();

    // Hands control back to the parent, which waits for this stop before it starts its clock, so
    // loading and the first save lie outside the timed span.
    raise(SIGSTOP);
    for (const ShopItem* item : wares) buy(game, *item);
    // Skips destructors and exit handlers, so the disk keeps what was written up to the last
    // purchase, and output buffers that fork() copied from the parent are not flushed a second
    // time.
    _exit(EXIT_SUCCESS);
}

/// Returns how long the shopping went on.
Seconds runShopper(const TempFolder& folder, const Wares& wares, std::optional<Seconds> killAfter) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) goShopping(folder, wares);

    int status = 0;
    // WUNTRACED makes this return when the child stops, not just when it ends. A child that dies
    // while loading is reaped here and caught by the check below.
    waitpid(child, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) throw std::runtime_error("the game did not reach its shop");
    const auto start = std::chrono::steady_clock::now();
    kill(child, SIGCONT);
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        // The signal cannot be handled, so the child gets no chance to tidy up. If it has already
        // finished, its process ID stays taken until the waitpid() below, so no other process is
        // hit.
        kill(child, SIGKILL);
    }
    waitpid(child, &status, 0);
    return std::chrono::steady_clock::now() - start;
}

struct Tally {
    int kills = 0;
    int amongPurchases = 0;
    int insideAWrite = 0;
    int unreadable = 0;
    int halfDone = 0;

    void inspect(const std::filesystem::path& file, const Wares& wares) {
        ++kills;
        insideAWrite += exists(std::filesystem::path(file) += ".new");
        if (decodePreferences(readFile(file).value_or("")))
            audit(Preferences(file), wares);
        else
            ++unreadable;
    }

    // Each owned item must have been paid for, and nothing else. With items of 300 and 500 owned,
    // the balance must be 100,000 - 800 = 99,200. A payment stored without its item leaves 99,700
    // where 100,000 is expected. A kill adds at most one to `halfDone`, however far the balance is
    // off.
    void audit(const Preferences& prefs, const Wares& wares) {
        int spent = 0;
        std::size_t bought = 0;
        for (const ShopItem* item : wares) {
            if (!prefs.has(ownedKey(item->shopItemType, item->itemID))) continue;
            spent += item->cost;
            ++bought;
        }
        amongPurchases += bought > 0 && bought < wares.size();
        halfDone += prefs.getInt(prefKeys::counters) != fortune - spent;
    }
};

} // namespace

void saves() {
    const Wares wares = allWares();
    Random random(1);
    Tally tally;
    while (tally.kills < killCount) {
        // Timed afresh each round, since the disk's speed varies with what else it is doing.
        const Seconds undisturbed = runShopper(TempFolder(), wares, std::nullopt);
        const TempFolder folder;
        // Spreads the kills over the whole shopping time: if it took 2 s undisturbed, a draw of
        // 0.25 kills after 0.5 s. The child is reaped before this returns, so nothing writes to
        // the folder during the inspection.
        runShopper(folder, wares, undisturbed * random.range(0.0f, 1.0f));
        tally.inspect(folder / "preferences.json", wares);
    }
    report("kills", tally.kills);
    report("kills_among_purchases", tally.amongPurchases);
    report("kills_inside_a_write", tally.insideAWrite);
    report("unreadable_preferences", tally.unreadable);
    report("half_done_purchases", tally.halfDone);
    report("lost_with_two_games", lostWithTwoGames(wares));
    report("lost_after_damage", lostAfterDamage(wares));
    report("unsaved_shown_as_bought", unsavedShownAsBought(wares));
    const NewerFiles newer = newerFiles(wares);
    report("lost_with_newer_file", newer.lost);
    report("unknown_keys_dropped", newer.dropped);
    report("paid_by_clock", paidByClock());
    report("lost_with_lock_removed", lostWithLockRemoved(wares));
    report("stale_after_takeover", staleAfterTakeover(wares));
}

} // namespace tf::bench
