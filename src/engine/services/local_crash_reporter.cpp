#include "engine/services/local_crash_reporter.h"

#define BACKWARD_HAS_DW 1
#include <backward.hpp>
#include <execinfo.h>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>

namespace tf {
namespace {

struct FatalSignal {
    int number;
    std::string_view cause;
};

constexpr std::array fatalSignals{
    FatalSignal{SIGSEGV, "SIGSEGV, invalid memory access"},
    FatalSignal{SIGBUS, "SIGBUS, bus error"},
    FatalSignal{SIGFPE, "SIGFPE, arithmetic error"},
    FatalSignal{SIGILL, "SIGILL, illegal instruction"},
    FatalSignal{SIGTRAP, "SIGTRAP, trap"},
    FatalSignal{SIGABRT, "SIGABRT, aborted"},
};
constexpr std::size_t mostFrames = 64;
constexpr std::size_t handlerStackBytes = 1 << 20;
constexpr unsigned secondsToNameFrames = 10;

/// All that a dying process needs, made ready while it is still sound.
struct Preparations {
    std::string file;
    std::atomic_flag reported;
    /// A stack overflow leaves the handler no room on the stack of the game.
    std::array<char, handlerStackBytes> stack;
};

/// A signal handler is handed nothing, so this alone belongs to the process. It is never destroyed, since
/// a crash may come while the process exits.
Preparations& preparations() {
    static auto* const prepared = new Preparations;
    return *prepared;
}

void put(int file, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        if (write(file, text.data(), text.size()) < 0) return;
    }
}

void putAddresses(int file) {
    std::array<void*, mostFrames> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), mostFrames), file);
}

/// Allocates, and so may hang or crash when the heap is what broke. Hence it comes last, under an alarm.
void putNamedFrames(int file) {
    alarm(secondsToNameFrames);
    backward::StackTrace trace;
    trace.load_here(mostFrames);
    backward::TraceResolver resolver;
    resolver.load_stacktrace(trace);
    for (std::size_t index = 0; index < trace.size(); ++index) {
        const backward::ResolvedTrace frame = resolver.resolve(trace[index]);
        const auto& name = frame.object_function.empty() ? frame.object_filename : frame.object_function;
        put(file, {fmt::format("#{:<2} {}", index, name)});
        if (frame.source.line > 0)
            put(file, {fmt::format(" at {}:{}", frame.source.filename, frame.source.line)});
        put(file, {"\n"});
    }
}

/// Only the first cause is reported: an uncaught exception goes on to abort.
void writeReport(std::string_view cause) {
    Preparations& prepared = preparations();
    if (prepared.reported.test_and_set()) return;
    const int file = open(prepared.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (file < 0) return;

    put(STDERR_FILENO, {"Tumblefire crashed (", cause, "). The report is in ", prepared.file, "\n"});
    put(file, {"Tumblefire " TUMBLEFIRE_VERSION " crashed.\nCause: ", cause, "\n\nAddresses:\n"});
    putAddresses(file);
    put(file, {"\nStack trace, innermost call first:\n"});
    putNamedFrames(file);
    close(file);
}

void onFatalSignal(int number) {
    writeReport(std::ranges::find(fatalSignals, number, &FatalSignal::number)->cause);
    raise(number); // The default action is back, so the process ends as it would have.
}

std::string terminationCause() {
    if (!std::current_exception()) return "std::terminate";
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        return std::string("uncaught exception: ") + error.what();
    } catch (...) {
        return "uncaught exception of an unknown type";
    }
}

[[noreturn]] void onTerminate() {
    writeReport(terminationCause());
    std::abort();
}

void installHandlers(Preparations& prepared) {
    // The first backtrace loads the unwinder, which must not happen inside a handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = prepared.stack.data(), .ss_size = prepared.stack.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = static_cast<int>(SA_ONSTACK | SA_RESETHAND);
    for (const FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &action, nullptr);
    std::set_terminate(onTerminate);
}

} // namespace

void LocalCrashReporter::checkDependencies(const std::function<void(const Status&)>& done) {
    std::error_code error;
    if (!folder_.empty()) std::filesystem::create_directories(folder_, error);
    done(error ? Status{false, folder_.string() + ": " + error.message()} : Status{true});
}

void LocalCrashReporter::start() {
    if (folder_.empty()) return;
    Preparations& prepared = preparations();
    if (!prepared.file.empty()) return;
    const std::tm started = fmt::localtime(std::time(nullptr));
    prepared.file = folder_ / fmt::format("crash-{:%Y-%m-%d-%H%M%S}-{}.txt", started, getpid());
    installHandlers(prepared);
}

} // namespace tf
