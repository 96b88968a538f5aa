/*
 * Collects what the two stores have to report, turns it into sentences and shows them in one
 * dialog. `update()` asks the preferences first and the achievement records second, and drops a
 * message that is already in the list. What remains is joined under the title of the first.
 */
#include "frontend/save_notices.h"

#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/services/local_game_platform.h"
#include "frontend/counters.h"
#include "frontend/panels.h"
#include "shared/pref_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace tf {
namespace {

using Notice = Preferences::Notice;

// One thing to tell the player, before several are joined into a single dialog.
struct Telling {
    std::string title;
    std::string message;
};

/// The second sentence of a message about a damaged file, when there is one to name.
std::string keptAs(const Preferences& store) {
    // The result begins with a space, or is empty, so callers can append it straight after a full
    // stop. A backup is named only together with the main file.
    if (store.keptAside().empty()) return "";
    if (store.backupKeptAside().empty())
        return fmt::format(" The damaged file is kept as {}.", store.keptAside().filename().string());
    return fmt::format(" The damaged files are kept as {} and {}.", store.keptAside().filename().string(),
                       store.backupKeptAside().filename().string());
}

/// "\"a\"", "\"a\" and \"b\"", "\"a\", \"b\" and \"c\"".
std::string listed(const std::vector<std::string>& keys) {
    std::string list;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // For three keys, index 1 is preceded by a comma and index 2, where `index + 1` equals the
        // size, by "and". A single key gets neither.
        if (index > 0) list += index + 1 == keys.size() ? " and " : ", ";
        list += fmt::format("\"{}\"", keys[index]);
    }
    return list;
}

// Expects at least one key, since an empty list would leave a gap in the sentence.
Telling resetValues(const std::vector<std::string>& keys) {
    return {"Setting Reset!", fmt::format("Your saved {} could not be read and {} reset.", listed(keys),
                                          keys.size() == 1 ? "was" : "were")};
}

/// "1 item", "2 items".
std::string counted(std::int64_t count, std::string_view thing) {
    return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

std::string restoredProgress(const Preferences& progress) {
    // Counts the keys that have the ownership prefix, without looking at their values. Both
    // numbers come from the store as it is now, with the backup loaded, so the player sees what
    // was recovered.
    const auto purchases = std::ranges::count_if(
        progress.values(), [](const auto& entry) { return entry.first.starts_with(prefKeys::ownedPrefix); });
    return fmt::format("Your saved progress could not be read, so its backup was loaded: {} and {} from the "
                       "shop.{}",
                       counted(balanceIn(progress), "counter"), counted(purchases, "item"), keptAs(progress));
}

/// Both stores share the folder, so what is said of the folder is said once.
Telling tell(Notice notice, const Preferences& store, bool isProgress) {
    // There is no default case, so a compiler can warn when a new notice has no text. The empty
    // result after the switch is for a value outside the enumeration.
    switch (notice) {
    case Notice::restored:
        if (isProgress) return {"Progress Restored!", restoredProgress(store)};
        return {"Progress Restored!",
                "Your achievements could not be read, so their backup was loaded." + keptAs(store)};
    case Notice::bothDamaged:
        return {"Progress Lost!",
                fmt::format("Your {} and {} backup could not be read, so {} afresh.{}",
                            isProgress ? "saved progress" : "achievements", isProgress ? "its" : "their",
                            isProgress ? "the game starts" : "they start", keptAs(store))};
    case Notice::startedAfresh:
        return {"Progress Lost!", fmt::format("Your {} could not be read and had no backup, so {} afresh.{}",
                                              isProgress ? "saved progress" : "achievements",
                                              isProgress ? "the game starts" : "they start", keptAs(store))};
    case Notice::inUse:
        return {"Already Running!",
                "Another Tumblefire is using this save folder, so this one saves nothing and "
                "cannot buy until that one is closed."};
    case Notice::takenOver:
        return {"Saving Again!", "The other Tumblefire has closed, so this one saves your progress again."};
    case Notice::saveFailing:
        // `problem()` lands in the middle of a sentence, so it has to read as a clause without a
        // full stop.
        return {"Not Saved!",
                fmt::format("Your progress cannot be saved, because {}. The game keeps trying, but "
                            "what is new is lost if you quit before it works.",
                            store.problem())};
    case Notice::savingAgain: return {"Saved!", "Your progress is saved again."};
    }
    return {};
}

} // namespace

void SaveNotices::update(float) {
    std::vector<Telling> tellings;
    const auto gather = [&](Preferences& store, bool isProgress) {
        // This runs on every update, so it relies on a notice being handed over once; otherwise
        // the dialog would keep opening again.
        for (const Notice notice : store.takeNotices()) {
            Telling telling = tell(notice, store, isProgress);
            // Whole messages are compared. "Already Running!" has the same text for both stores
            // and appears once, while two failing saves are merged only if their problems read the
            // same.
            if (std::ranges::find(tellings, telling.message, &Telling::message) == tellings.end())
                tellings.push_back(std::move(telling));
        }
        if (const auto keys = store.takeResetKeys(); !keys.empty()) tellings.push_back(resetValues(keys));
    };
    // Progress goes first, so its title heads the dialog when both stores have something to tell.
    gather(prefs(), true);
    gather(shared<LocalGamePlatform>().records(), false);
    if (tellings.empty()) return;

    // All the messages go into one text because a second call would overwrite the first in the
    // shared dialog.
    std::string message = tellings.front().message;
    for (auto telling = tellings.begin() + 1; telling != tellings.end(); ++telling)
        message += "\n" + telling->message;
    showMessage(scene(), tellings.front().title, message);
}

} // namespace tf
