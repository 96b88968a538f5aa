#pragma once

#include <string>
#include <string_view>

namespace tf {

/// Whether the text is an http or https address, with no spaces or control characters in it.
bool isWebAddress(std::string_view text);

/// Shows the page in the player's browser, without waiting for it and never through a shell. Anything but
/// a web address is refused with a warning. Returns whether the opener was started.
bool openWebPage(const std::string& address);

} // namespace tf
