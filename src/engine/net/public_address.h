#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tf {

/// Asks a web service for the address under which the internet sees this device. Neither polling
/// nor dropping it ever waits.
class PublicAddressRequest final {
public:
    /// An empty `serviceUrl` sends nothing and is done at once.
    explicit PublicAddressRequest(const std::string& serviceUrl);
    ~PublicAddressRequest();

    /// Moves the download on; true once it is over, for better or worse.
    bool poll();
    /// Nothing unless the whole answer was one address.
    const std::optional<std::string>& address() const { return address_; }

private:
    class Download;

    std::unique_ptr<Download> download_;
    std::optional<std::string> address_;
};

} // namespace tf
