/*
 * Starts and ends network sessions for the menu, and offers small helpers for pages, lists and
 * typed numbers. Hosting compares the current port with the ports in SyncData's server list and
 * moves the game to a free one if need be, so the outcome is only as good as that list. The
 * device's role is read from Network on each call and never kept here.
 */
#include "match/session.h"

#include "engine/game.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "frontend/panels.h"
#include "shared/sync_data.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tf {
namespace {

constexpr int hostingPortCount = 20;

/// Moves to a port that no discovered server has; false if there is none.
bool CheckPorts(Game& game) {
    const auto taken = [&](int port) {
        return std::ranges::count(game.shared().get<SyncData>().servers, port, &ServerUIObject::port) > 0;
    };
    if (!taken(game.network().port)) return true;
    std::vector<std::uint16_t> free;
    // Tries defaultPort and the 19 ports after it. A port outside this range can stay in use, but
    // is never chosen here.
    for (std::uint16_t port = defaultPort; port < defaultPort + hostingPortCount; ++port) {
        if (!taken(port)) free.push_back(port);
    }
    if (free.empty()) return false;
    // A random pick makes it less likely than taking the first free port that two devices hosting
    // at about the same time land on the same one.
    game.network().port = game.random().pick(free);
    return true;
}

} // namespace

bool hostOnFreePort(Game& game, bool chosen) {
    // Written before the port check, so it holds the new value even if hosting then fails.
    game.shared().get<SyncData>().hostChosen = chosen;
    if (CheckPorts(game)) return game.network().startHost();
    game.network().reportError("Other servers use all the usual ports. Choose one on the Host page.");
    return false;
}

bool leaveSession(Game& game, const std::string& stoppedHosting, const std::string& disconnected) {
    Network& network = game.network();
    if (!network.active()) return false;
    // The text depends on whether the server runs, so it must be chosen before stop() ends the
    // session.
    showNotice(game.scene(), network.serverRunning() ? stoppedHosting : disconnected);
    network.stop();
    return true;
}

std::string sessionButtonText(Game& game, const std::string& offline) {
    // Asked first, because a host counts as active too and would otherwise read "Disconnect".
    if (game.network().serverRunning()) return "Stop Host";
    return game.network().active() ? "Disconnect" : offline;
}

void returnToHomeScreen(Scene& scene, const std::string& pagePath) {
    const Ref<GameObject> page = scene.find(pagePath);
    // Without the page nothing changes. The three Canvas objects below are used unchecked and must
    // exist.
    if (!page) return;
    closePanel(*page);
    openPanel(*scene.find("Canvas/Main"));
    closePanel(*scene.find("Canvas/JoinMinor"));
    openPanel(*scene.find("Canvas/Minor"));
}

void clearList(GameObject& list) {
    for (GameObject* entry : list.children()) {
        entry->setActive(false);
        entry->destroy();
    }
}

void showNotice(Scene& scene, const std::string& text) {
    showMessage(scene, "Message!", text);
}

std::string_view trimmed(std::string_view text) {
    // For empty or all-blank text the search gives npos, which min() cuts down to the length, so
    // everything is removed.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // "  80 " has become "80 " here; its last non-blank is at 1, so two characters stay. In empty
    // text npos + 1 wraps to 0, which gives an empty result.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::optional<int> parseWhole(std::string_view text, int least, int most) {
    text = trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so "80a" fails on `end`. Empty
    // text and numbers too large for an int fail on `error`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < least || value > most) return std::nullopt;
    return value;
}

std::optional<std::uint16_t> parsePort(std::string_view text) {
    // The upper bound of 65535 lets the int narrow to 16 bits without loss; "65536" gives nothing.
    return parseWhole(text, 0, std::numeric_limits<std::uint16_t>::max());
}

} // namespace tf
