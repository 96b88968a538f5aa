#include "content/content.h"
#include "engine/core/log.h"
#include "engine/game.h"
#include "engine/render/main_loop.h"
#include "engine/render/window/window.h"
#include "engine/services/definition.h"
#include "engine/services/user_folders.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr const char* title = "Tumblefire";
constexpr int badUsage = 2;

/// Beside the program in a build, or in the shared folder of an installation.
fs::path findAssets() {
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = home / "assets";
    const fs::path installed = home.parent_path() / "share" / "tumblefire";
    for (const fs::path& folder : {built, installed})
        if (is_directory(folder)) return folder;
    throw std::runtime_error("The assets are neither in " + built.string() + " nor in " + installed.string());
}

struct Options {
    std::string dataFolder = tf::userDataFolder();
    std::string settingsFile; ///< Empty: the one among the assets.
    bool debugLog = false;
};

void play(const Options& options) {
    const fs::path assets = findAssets();
    const fs::path settings =
        options.settingsFile.empty() ? assets / "settings.json" : fs::path(options.settingsFile);
    tf::Game game({.assetFolder = assets,
                   .seed = std::random_device()(),
                   .audioOutput = tf::AudioOutput::device,
                   .dataFolder = options.dataFolder,
                   .crashFolder = tf::userStateFolder(),
                   .settings = tf::Settings::from(tf::Definition::load(settings))});
    tf::installContent(game);
    tf::playInWindow(game, title);
}

int fail(const std::exception& failure, int status) {
    std::cerr << "tumblefire: " << failure.what() << '\n';
    return status;
}

/// Long enough to be read; a start with nobody in front of the screen ends after it.
constexpr std::chrono::seconds failureShownFor{60};

/// A game that cannot start says why in the terminal at once and then, for a player who started it from the
/// desktop, on the screen.
int failToStart(const std::exception& failure) {
    const int status = fail(failure, EXIT_FAILURE);
    std::cerr.flush();
    tf::showFailure(std::string(title) + " cannot start", failure.what(), failureShownFor);
    return status;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App parser("Tumblefire, a ragdoll brawler for one player or a LAN party.", "tumblefire");
    parser.set_version_flag("--version", "tumblefire " TUMBLEFIRE_VERSION);
    Options options;
    parser.add_option("--data-dir", options.dataFolder, "Keep preferences and progress in this folder");
    parser.add_option("--settings", options.settingsFile,
                      "Read network addresses and service ids from this file");
    parser.add_flag("--debug-log", options.debugLog,
                    "Also print the lines that trace what the game is doing");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return parser.exit(answered);
    }
    if (options.debugLog) tf::log::printDebugLines();
    play(options);
    return EXIT_SUCCESS;
} catch (const CLI::ParseError& failure) {
    return fail(failure, badUsage);
} catch (const std::exception& failure) {
    return failToStart(failure);
}
