#pragma once

#include "engine/net/endpoint.h"

#include <future>

namespace tf {

/// Finds the address of a host name in the background. Dropping it never waits for the answer.
class HostLookup final {
public:
    explicit HostLookup(const std::string& name);

    bool done() const;
    /// Once done: the address, or nothing for an unknown name.
    std::optional<IpAddress> address() const { return result_.get(); }

private:
    std::shared_future<std::optional<IpAddress>> result_;
};

} // namespace tf
