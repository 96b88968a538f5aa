#pragma once

#include <string>
#include <string_view>

namespace tf {

/// A text from another machine as it may be shown or logged: broken UTF-8, control characters and the
/// characters that turn the writing direction are left out, so that a name can neither hide nor disguise
/// what follows it, nor write to a terminal.
std::string printableText(std::string_view raw);

} // namespace tf
