#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string_view>

/// The log of the process. An error means a fault in the game: in ordinary play there is none. Debug lines
/// trace what the game is doing; a normal run does not print them, but a redirected log receives them.
namespace tf::log {

enum class Level { debug, info, warning, error };

void write(Level level, std::string_view line);

/// Lets the console print debug lines too.
void printDebugLines();
/// Whether the console prints them, and so whatever else traces the process.
bool printsDebugLines();

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sends the log to a function instead of the console for as long as it lives.
class Redirect final {
public:
    using Receiver = std::function<void(Level, std::string_view)>;

    explicit Redirect(Receiver receiver);
    ~Redirect();

private:
    struct Previous;
    std::unique_ptr<Previous> previous_;
};

} // namespace tf::log
