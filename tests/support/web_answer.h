#pragma once

#include <string>

namespace tf {

/// A web server on this machine that gives one answer to its first caller.
class WebAnswer final {
public:
    WebAnswer(const std::string& status, const std::string& body);
    WebAnswer(const WebAnswer&) = delete;
    WebAnswer& operator=(const WebAnswer&) = delete;
    ~WebAnswer();

    const std::string& url() const { return url_; }
    /// Answers if somebody has called, and lets a millisecond pass.
    void serve();

private:
    std::string answer_;
    std::string url_;
    int listener_;
    int caller_ = -1;
};

} // namespace tf
