/*
 * Passes log lines to spdlog's default logger, which a redirect replaces with one that calls a
 * function. The redirect puts the earlier logger back when it is destroyed, so nested ones must
 * end in the reverse order of their start.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace tf::log {
namespace {

// The base class holds its mutex during each call, so the receiver gets one line at a time and
// must not log anything itself.
class ReceiverSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit ReceiverSink(Redirect::Receiver receiver) : receiver_(std::move(receiver)) {}

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        const Level level = message.level == spdlog::level::err    ? Level::error
                            : message.level == spdlog::level::warn ? Level::warning
                            : message.level == spdlog::level::info ? Level::info
                                                                   : Level::debug;
        // The view points into the message, so a receiver that keeps the line has to copy it.
        receiver_(level, {message.payload.data(), message.payload.size()});
    }
    void flush_() override {}

    Redirect::Receiver receiver_;
};

} // namespace

void write(Level level, std::string_view line) {
    switch (level) {
    case Level::debug: return spdlog::debug(line);
    case Level::info: return spdlog::info(line);
    case Level::warning: return spdlog::warn(line);
    case Level::error: return spdlog::error(line);
    }
}

void printDebugLines() {
    spdlog::set_level(spdlog::level::debug);
}

bool printsDebugLines() {
    return spdlog::get_level() <= spdlog::level::debug;
}

struct Redirect::Previous {
    // Read as the struct is made, before the constructor below replaces the default logger.
    std::shared_ptr<spdlog::logger> logger = spdlog::default_logger();
};

Redirect::Redirect(Receiver receiver) : previous_(std::make_unique<Previous>()) {
    auto sink = std::make_shared<ReceiverSink>(std::move(receiver));
    auto logger = std::make_shared<spdlog::logger>("", std::move(sink));
    // A new spdlog logger starts at info and would drop debug lines before they reached the sink.
    logger->set_level(spdlog::level::debug);
    spdlog::set_default_logger(std::move(logger));
}

Redirect::~Redirect() {
    spdlog::set_default_logger(previous_->logger);
}

} // namespace tf::log
