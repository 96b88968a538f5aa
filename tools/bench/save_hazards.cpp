// Games that share a folder, damaged preference files and folders that take no writes.

#include "bench/save_hazards.h"

#include "bench/scenarios.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "frontend/counters.h"
#include "shared/pref_keys.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>

namespace tf::bench {
namespace {

namespace fs = std::filesystem;

// Used both for the pairs of games and for the damaged files.
constexpr int rounds = 50;
constexpr int framesBetweenPurchases = 3;
/// Long enough for a game that waits to take the folder over, and for the last changes to be saved.

// Two games at once
// ------------------------------------------------------------------------------------------

/// The life of a child process: it buys about half of the shop and writes the index of every purchase that
/// its shop showed as made.
[[noreturn]] void shopAlongside(const fs::path& folder, const Wares& wares, std::uint64_t seed, int out) {
    {
        // The inner block ends the game before _exit, which runs no destructors.
        TestGame game = startOn(folder, seed);
        game.step(2);
        // Stops with the game already running, until the parent sends SIGCONT. That way both games
        // are up before either starts to buy.
        raise(SIGSTOP);
        Random random(seed);
        for (std::uint32_t index = 0; index < wares.size(); ++index) {
            if (random.oneIn(2)) continue;
            // The index goes out once the purchase has shown as made. A failed write ends the
            // child with a failure status, which the parent turns into an exception.
            if (buy(game, *wares[index]) && write(out, &index, sizeof index) != sizeof index)
                _exit(EXIT_FAILURE);
            game.step(framesBetweenPurchases);
        }
        game.step(settlingFrames);
    }
    // Returning would run on through the parent's copied stack and its destructors, so the child
    // must end here.
    _exit(EXIT_SUCCESS);
}

// The purchases field is the read end of a pipe, not a count. Finishing closes it and reaps the
// process, so each shopper must be finished once.
struct Shopper {
    pid_t process;
    int purchases;
};

Shopper startShopper(const fs::path& folder, const Wares& wares, std::uint64_t seed) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        close(pipeEnds[0]);
        shopAlongside(folder, wares, seed, pipeEnds[1]);
    }
    // The parent must give up its write end, or reading would never meet the end of the file.
    // Doing so here also keeps a child forked later from inheriting it.
    close(pipeEnds[1]);
    int status = 0;
    // WUNTRACED makes the wait return when the child stops. Without it the parent would wait for
    // an exit while the child waits for SIGCONT.
    waitpid(child, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) throw std::runtime_error("a game did not reach its shop");
    return {child, pipeEnds[0]};
}

// Drains the pipe before waiting for the exit, so that the child cannot hang on a full pipe. The
// child must have been continued first.
std::vector<std::uint32_t> finish(const Shopper& shopper) {
    std::vector<std::uint32_t> bought;
    std::uint32_t index = 0;
    while (read(shopper.purchases, &index, sizeof index) == sizeof index) bought.push_back(index);
    close(shopper.purchases);
    int status = 0;
    waitpid(shopper.process, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) throw std::runtime_error("a game failed");
    return bought;
}

// Damage
// -----------------------------------------------------------------------------------------------------

enum class Damage { truncated, zeroed, scrambled, emptied, folder, brokenLink, kinds };

/// Overwrites a span of the file. A scrambled span is long enough that it cannot pass for other valid text.
void overwrite(const fs::path& file, Random& random, bool zeros) {
    constexpr int shortestScramble = 16;
    const auto size = static_cast<int>(fs::file_size(file));
    // The upper bound of a range is exclusive, hence size + 1. A file shorter than 16 bytes is
    // scrambled whole.
    const int length =
        zeros ? random.range(1, size + 1) : random.range(std::min(shortestScramble, size), size + 1);
    // Keeps the span inside the file: 40 bytes out of 100 can start at 0 to 60.
    const int start = random.range(0, size - length + 1);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!zeros)
        for (char& byte : bytes) byte = static_cast<char>(random.range(0, 256));
    // Opening for input as well keeps the old contents; output alone would truncate the file.
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(start);
    stream.write(bytes.data(), length);
}

void damage(const fs::path& file, Random& random) {
    const auto size = static_cast<int>(fs::file_size(file));
    // The last enumerator serves as the exclusive bound, so it is never drawn itself.
    switch (static_cast<Damage>(random.range(0, static_cast<int>(Damage::kinds)))) {
    // Not the last byte alone, which is the line's end.
    case Damage::truncated:
        return fs::resize_file(file, static_cast<std::uintmax_t>(random.range(0, size - 1)));
    case Damage::zeroed: return overwrite(file, random, true);
    case Damage::scrambled: return overwrite(file, random, false);
    case Damage::emptied: return fs::resize_file(file, 0);
    case Damage::folder:
        fs::remove(file);
        fs::create_directory(file);
        return;
    case Damage::brokenLink:
        fs::remove(file);
        // The name is taken, yet following it finds nothing, so fs::exists reports false.
        fs::create_symlink("nowhere", file);
        return;
    case Damage::kinds: return;
    }
}

// Folders without room
// -----------------------------------------------------------------------------------------

/// A file system of its own, so that it can be made read-only or full. Needs the right to mount.
class SmallDisk final {
public:
    // If mounting fails, the destructor does not run, so nothing is unmounted that was never
    // mounted.
    SmallDisk() {
        if (mount("tmpfs", place_.path().c_str(), "tmpfs", 0, size) != 0)
            throw std::system_error(errno, std::generic_category(), "mounting a small disk");
    }
    // A copy would unmount the same place a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // Detaching works even while files are open there, and it happens before the folder member is
    // destroyed.
    ~SmallDisk() { umount2(place_.path().c_str(), MNT_DETACH); }

    const fs::path& path() const { return place_.path(); }

    void makeReadOnly() const {
        // A remount to read-only fails while a file there is open for writing, so no game may be
        // saving at this point.
        if (mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, size) != 0)
            throw std::system_error(errno, std::generic_category(), "remounting read-only");
    }

    void fill() const {
        std::ofstream filler(path() / "filler", std::ios::binary);
        const std::string block(blockSize, 'x');
        // Flushing each block brings the error out at once. The loop ends at the first block that
        // does not fit, after at most 256 of them in 1 MiB.
        while (filler.write(block.data(), blockSize) && filler.flush()) {
        }
    }

private:
    static constexpr auto size = "size=1m";
    static constexpr std::streamsize blockSize = 4096;

    TempFolder place_;
};

int unsavedOn(const SmallDisk& disk, const Wares& wares, bool full) {
    giveFortune(disk.path());
    // This game is a temporary and is gone by the end of the statement, before the disk is filled
    // or made read-only.
    startOn(disk.path()).step(2);
    full ? disk.fill() : disk.makeReadOnly();

    TestGame game = startOn(disk.path());
    game.step(2);
    std::vector<const ShopItem*> shown;
    for (const ShopItem* item : wares) {
        if (buy(game, *item)) shown.push_back(item);
        game.step(framesBetweenPurchases);
    }
    // If nothing can be read back, the values are empty and every purchase shown counts as
    // unsaved.
    const auto stored = storedIn(disk.path()).value_or(Preferences::Values{});
    auto unsaved = std::ranges::count_if(shown, [&](const ShopItem* item) { return !owns(stored, *item); });
    // Adds one more when the wallet on show differs from the stored counters.
    unsaved += walletOf(game) != std::to_string(countersIn(stored));
    if (full) report("drafts_left_on_a_full_disk", fs::exists(disk.path() / "preferences.json.new"));
    return static_cast<int>(unsaved);
}

} // namespace

int lostWithTwoGames(const Wares& wares) {
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        const TempFolder folder;
        giveFortune(folder.path());
        // Gives every game its own seed: round 3 uses 6 and 7.
        const auto seed = static_cast<std::uint64_t>(round) * 2;
        const Shopper first = startShopper(folder.path(), wares, seed);
        const Shopper second = startShopper(folder.path(), wares, seed + 1);
        kill(first.process, SIGCONT);
        kill(second.process, SIGCONT);
        // Both games have exited before the file is read. An item bought in both and then lost
        // counts twice.
        std::vector<std::uint32_t> bought = finish(first);
        std::ranges::copy(finish(second), std::back_inserter(bought));

        const auto stored = storedIn(folder.path()).value_or(Preferences::Values{});
        lost +=
            std::ranges::count_if(bought, [&](std::uint32_t index) { return !owns(stored, *wares[index]); });
    }
    return lost;
}

int lostAfterDamage(const Wares& wares) {
    // The fixed seed repeats the same purchases and the same damage on each run.
    Random random(2);
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        const TempFolder folder;
        const Preferences::Values before = shopAtRandom(folder.path(), wares, random, 2);
        damage(folder / "preferences.json", random);

        TestGame game = startOn(folder.path());
        game.step(2);
        // Compares with what the restarted game holds in memory, not with the file.
        lost += lostFrom(before, game.game().prefs(), wares);
    }
    return lost;
}

int unsavedShownAsBought(const Wares& wares) {
    // Each case needs a fresh disk, since neither state is undone.
    return unsavedOn(SmallDisk(), wares, false) + unsavedOn(SmallDisk(), wares, true);
}

} // namespace tf::bench
