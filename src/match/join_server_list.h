#pragma once

#include "engine/net/network.h"
#include "engine/scene/component.h"

namespace tf {

class Text;

/// Joins a host: the discovered one that a list button stands for, or on the page itself a typed one.
class JoinServerList final : public Component {
public:
    Endpoint endpoint;
    std::string IPAddress = "localhost";
    int ServerPort = defaultPort; ///< 0 after text that is no port.
    Ref<Text> mainButtonText;     ///< Optional.
    Ref<Text> listButtonText;     ///< Optional.

    void JoinServer();
    void JoinServerManual();
    void EditIP(const std::string& ip);
    void EditPort(const std::string& port);
    void ShowError(const std::string& msg);

private:
    void update(float dt) override;
    void join(const std::string& address, int port);
};

} // namespace tf
