#pragma once

#include "engine/net/discovery.h"
#include "engine/scene/template.h"
#include "shared/server_ui_object.h"

namespace tf {

class UpdateServerList;

/// Answers every search with the server's name.
class NetworkDiscoveryManager final : public DiscoveryResponder {
private:
    bool ProcessDiscoveryRequest(const Endpoint& ipEndPoint, const std::string& text,
                                 std::string& username) override;
};

/// Collects the answers of one search cycle, one to a host.
class GenerateServerList final : public DiscoveryClient {
public:
    static constexpr std::size_t maxServers = 64;

    Ref<UpdateServerList> updateServerList;

private:
    void ResetList() override;
    void OnClientDiscoveryResponse(const Endpoint& endpoint, const std::string& text) override;
};

/// Searches while a page that needs the list is showing, and turns the list into the join page's buttons.
class UpdateServerList final : public Component {
public:
    Ref<GameObject> UIParent;
    Template listObject; ///< Carries a JoinServerList; its first child shows the name.
    Ref<GameObject> joinPanel;
    Ref<GameObject> hostPanel;
    Ref<GameObject> campaignPanel;
    Ref<GenerateServerList> hud;

    /// An empty list leaves the buttons as they are.
    void Refresh();

private:
    void update(float dt) override;
    void findLinks();

    std::vector<ServerUIObject> listed_;
};

} // namespace tf
