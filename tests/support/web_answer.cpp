/*
 * Opens a listening socket on the loopback address at construction and hands one prepared HTTP
 * answer to the first connection that serve() finds waiting. The listener is non-blocking, so
 * serve() returns at once when nobody has called.
 */
#include "support/web_answer.h"

#include <netinet/in.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace tf {

WebAnswer::WebAnswer(const std::string& status, const std::string& body)
    : answer_("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
              body),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0)
        throw std::runtime_error("no port for the web server");
    listen(listener_, 1);
    // The bind asked for port 0, so the system chose a free one; url_ needs the real number.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

WebAnswer::~WebAnswer() {
    close(caller_);
    close(listener_);
}

void WebAnswer::serve() {
    if (caller_ < 0 && (caller_ = accept(listener_, nullptr, nullptr)) >= 0)
        send(caller_, answer_.data(), answer_.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace tf
