/*
 * Finds hosts on the network and lists them as buttons. A host answers a request with its server
 * name; the searching side collects the answers in SyncData. ResetList then passes a finished
 * round to UpdateServerList and empties the collection for the next. UpdateServerList also decides
 * when to search: only while the join, host or campaign panel shows.
 */
#include "match/server_list.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frontend/panels.h"
#include "match/join_server_list.h"
#include "match/session.h"
#include "shared/sync_data.h"

#include <algorithm>

namespace tf {
namespace {

bool showing(const Ref<GameObject>& panel) {
    // A panel that was not found counts as hidden.
    return panel && isShown(*panel);
}

} // namespace

bool NetworkDiscoveryManager::ProcessDiscoveryRequest(const Endpoint&, const std::string&,
                                                      std::string& username) {
    // The searcher receives this as the text of OnClientDiscoveryResponse and lists it as the
    // server's name.
    username = shared<SyncData>().serverName;
    return true;
}

void GenerateServerList::ResetList() {
    if (!updateServerList) updateServerList = scene().first<UpdateServerList>();
    // Refresh must run before the clear, because it reads the same list.
    if (updateServerList) updateServerList->Refresh();
    shared<SyncData>().servers.clear();
}

void GenerateServerList::OnClientDiscoveryResponse(const Endpoint& endpoint, const std::string& text) {
    std::vector<ServerUIObject>& servers = shared<SyncData>().servers;
    // A host that answers twice in a round is kept once, by endpoint, and a full list takes no
    // more.
    if (servers.size() >= maxServers || std::ranges::count(servers, endpoint, &ServerUIObject::endpoint) > 0)
        return;
    log::debug("Found Server: {} {} {}", text, endpoint.port, endpoint.address.text());
    servers.push_back({text, endpoint.port, endpoint});
}

void UpdateServerList::update(float) {
    if (!hud) findLinks();
    if (showing(joinPanel) || showing(hostPanel) || showing(campaignPanel)) {
        hud->startSearch();
    } else {
        hud->endSearch();
    }
}

void UpdateServerList::findLinks() {
    hud = scene().first<GenerateServerList>();
    joinPanel = scene().find("Canvas/Join");
    hostPanel = scene().find("Canvas/Host");
    campaignPanel = scene().find("Canvas/Campaign");
}

void UpdateServerList::Refresh() {
    // A round without answers leaves the previous buttons in place.
    if (!showing(joinPanel) || shared<SyncData>().servers.empty()) return;
    // Replacing a button would swallow a press that has begun on it.
    if (std::ranges::is_permutation(listed_, shared<SyncData>().servers)) return;
    // The copy outlasts the clearing in ResetList, so the next round can be compared with what is
    // on screen, in whatever order the answers come.
    listed_ = shared<SyncData>().servers;
    clearList(*UIParent);
    for (const ServerUIObject& server : listed_) {
        log::debug("New server listing!");
        GameObject& entry = scene().instantiate(listObject, *UIParent);
        // The template needs a Text on each of its first two children and a JoinServerList on
        // itself.
        entry.child(0).get<Text>()->text = server.name;
        entry.child(1).get<Text>()->text = server.endpoint.address.text() + ":" + std::to_string(server.port);
        entry.get<JoinServerList>()->endpoint = server.endpoint;
    }
}

} // namespace tf
