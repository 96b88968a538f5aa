/*
 * Checks that a text is a web address and hands it to xdg-open in a process of its own.
 */
#include "engine/services/web_page.h"

#include "engine/core/log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <thread>

namespace tf {

bool isWebAddress(std::string_view text) {
    const auto hasScheme = [text](std::string_view scheme) {
        return text.starts_with(scheme) && text != scheme;
    };
    // This range is printable ASCII without the space, so other letters must come percent-encoded.
    const auto isVisible = [](char letter) { return letter >= '!' && letter <= '~'; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::all_of(text, isVisible);
}

bool openWebPage(const std::string& address) {
    if (!isWebAddress(address)) {
        log::warn("Not opening \"{}\": it is no http or https address", address);
        return false;
    }
    std::string opener = "xdg-open";
    std::string argument = address;
    // The argument list needs writable characters and a null at its end, hence the copies.
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        log::warn("Cannot open {}: {}", address, std::generic_category().message(error));
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // Only the start is known to have worked. The waiting thread collects the child, so no zombie
    // remains, and drops its exit status.
    return true;
}

} // namespace tf
