/*
 * Asks a web service for this machine's public address without blocking the caller. Each `poll`
 * drives the libcurl transfer a little further; when it ends, the answer is accepted only if it is
 * an IP address, and the download is released. Every failure ends the same way, with a finished
 * request and no address.
 */
#include "engine/net/public_address.h"

#include "engine/net/endpoint.h"

#include <curl/curl.h>

namespace tf {
namespace {

constexpr std::size_t maxAnswerBytes = 64;
constexpr long timeoutSeconds = 10;

// libcurl passes 1 as the third-last argument, so the last size alone is the number of bytes.
std::size_t collect(char* data, std::size_t, std::size_t size, void* target) {
    auto& answer = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl abort the transfer, so an overlong answer
    // counts as a failure.
    if (answer.size() + size > maxAnswerBytes) return 0;
    answer.append(data, size);
    return size;
}

std::optional<std::string> addressIn(std::string answer) {
    // If there is nothing but blanks, the search gives `npos`, and adding 1 wraps to 0, which
    // erases the whole text.
    answer.erase(answer.find_last_not_of(" \r\n") + 1);
    if (!isIpAddress(answer)) return std::nullopt;
    return answer;
}

} // namespace

class PublicAddressRequest::Download final {
public:
    explicit Download(const std::string& url) {
        curl_easy_setopt(request_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request_, CURLOPT_NOPROXY, "*"); // The service would see the proxy's address.
        curl_easy_setopt(request_, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
        // Without it the body of an HTTP error page would be taken for an answer.
        curl_easy_setopt(request_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(request_, CURLOPT_QUICK_EXIT, 1L); // Or cleaning up would wait for the resolver.
        curl_easy_setopt(request_, CURLOPT_TIMEOUT, timeoutSeconds);
        curl_easy_setopt(request_, CURLOPT_WRITEFUNCTION, collect);
        // libcurl keeps this pointer, so the object must stay where it is while the transfer
        // lives.
        curl_easy_setopt(request_, CURLOPT_WRITEDATA, &answer_);
        curl_multi_add_handle(driver_, request_);
    }

    ~Download() {
        // The transfer has to leave the driver before either handle is cleaned up.
        curl_multi_remove_handle(driver_, request_);
        curl_easy_cleanup(request_);
        curl_multi_cleanup(driver_);
    }

    /// The answer once it is over, which is empty after a failure.
    std::optional<std::string> poll() {
        int pending = 0;
        curl_multi_perform(driver_, &pending);
        if (pending > 0) return std::nullopt;
        const CURLMsg* outcome = curl_multi_info_read(driver_, &pending);
        return outcome && outcome->data.result == CURLE_OK ? answer_ : "";
    }

private:
    CURL* request_ = curl_easy_init();
    CURLM* driver_ = curl_multi_init();
    std::string answer_;
};

// An empty URL starts no download, and `poll` then reports the end at once.
PublicAddressRequest::PublicAddressRequest(const std::string& serviceUrl)
    : download_(serviceUrl.empty() ? nullptr : std::make_unique<Download>(serviceUrl)) {}

// Defined here because `unique_ptr` needs the complete `Download` to delete it.
PublicAddressRequest::~PublicAddressRequest() = default;

bool PublicAddressRequest::poll() {
    if (!download_) return true;
    const auto answer = download_->poll();
    if (!answer) return false;
    address_ = addressIn(*answer);
    // Later polls find no download and return true, with the address left as it is.
    download_.reset();
    return true;
}

} // namespace tf
