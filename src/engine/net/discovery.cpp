/*
 * Lets searchers find hosts through small datagrams, with both sides driven by their `update`. A
 * searcher sends a burst of requests, hands on the answers as they come and starts over when the
 * cycle's time is up. A responder answers requests within a budget that refills with time. On
 * either side the socket exists only while the component is at work.
 */
#include "engine/net/discovery.h"

#include "engine/net/discovery_format.h"
#include "engine/net/network.h"
#include "engine/services/settings.h"

#include <algorithm>

namespace tf {
namespace {

constexpr std::string_view requestText = "NetworkManagerHUD";
constexpr int requestsPerCycle = 20;
constexpr float requestsPerInterval = 100.0f;

/// Enough for a room full of searchers, and too few to flood a forged sender with.
constexpr float answersPerSecond = 150.0f;
constexpr int maxDatagramsPerFrame = 256;

constexpr std::string_view everyNetwork = "255.255.255.255";
constexpr const char* thisMachine = "127.255.255.255";

template <class Handle>
void drain(UdpSocket& socket, Handle handle) {
    // The bound keeps a flood from holding up the frame; what is left waits for the next call.
    for (int i = 0; i < maxDatagramsPerFrame; ++i) {
        const auto datagram = socket.receive();
        if (!datagram) return;
        handle(*datagram);
    }
}

/// The system sends to the all-networks address on one interface only, so each is addressed by itself.
std::vector<IpAddress> broadcastTargets(const std::string& setting) {
    std::vector<IpAddress> targets;
    if (setting == everyNetwork) {
        for (const NetworkInterface& link : networkInterfaces()) {
            if (link.broadcast) targets.push_back(*link.broadcast);
        }
    } else if (const auto address = IpAddress::parse(setting)) {
        targets.push_back(*address);
    }
    // Reached when the setting does not parse or no interface has a broadcast address. Hosts on
    // this machine can then still be found.
    if (targets.empty()) targets.push_back(*IpAddress::parse(thisMachine));
    return targets;
}

} // namespace

void DiscoveryResponder::update(float dt) {
    if (!network().serverRunning()) return socket_.reset();
    if (!socket_) socket_.emplace(settings().discoveryPort);
    // The cap is one second's worth, so quiet time never saves up more than 150 answers. A frame
    // of 0.02 s adds 3.
    answerBudget_ = std::min(answerBudget_ + answersPerSecond * dt, answersPerSecond);
    drain(*socket_, [&](const Datagram& request) { answer(request); });
}

void DiscoveryResponder::answer(const Datagram& request) {
    const auto text = decodeDiscovery(DiscoveryKind::request, request.bytes);
    std::string name;
    // The budget is tested before the hook runs, and a request beyond it is dropped, not answered
    // late.
    if (!text || answerBudget_ < 1.0f || !ProcessDiscoveryRequest(request.sender, *text, name)) return;
    answerBudget_ -= 1.0f;
    network().sendDatagram(request.sender, encodeDiscovery(DiscoveryKind::answer, name));
}

void DiscoveryClient::startSearch() {
    // Set even when a cycle is running, to take back an earlier `endSearch`.
    wanted_ = true;
    if (searching()) return;
    socket_.emplace();
    beginCycle();
}

void DiscoveryClient::beginCycle() {
    targets_ = broadcastTargets(settings().broadcastAddress);
    cycleSeconds_ = 0.0f;
    requestsSent_ = 0;
    ResetList();
}

void DiscoveryClient::update(float dt) {
    if (!searching()) return;
    drain(*socket_, [&](const Datagram& answer) {
        const auto text = decodeDiscovery(DiscoveryKind::answer, answer.bytes);
        if (text) OnClientDiscoveryResponse(answer.sender, *text);
    });
    sendDueRequests();
    cycleSeconds_ += dt;
    // 20 requests at 100 per interval take 0.2 intervals, so a cycle lasts 1.2 intervals.
    if (cycleSeconds_ < interval * (1.0f + requestsPerCycle / requestsPerInterval)) return;
    wanted_ ? beginCycle() : socket_.reset();
}

void DiscoveryClient::sendDueRequests() {
    // The 1 makes the first request due at once. With an interval of 1 s, 0.055 s into the cycle
    // gives 1 + 5 = 6.
    const int due =
        std::min(1 + static_cast<int>(cycleSeconds_ / interval * requestsPerInterval), requestsPerCycle);
    for (; requestsSent_ < due; ++requestsSent_) {
        // Requests that fall due during a session still count as sent, so they are not made up for
        // later.
        if (network().active()) continue;
        const Bytes request = encodeDiscovery(DiscoveryKind::request, requestText);
        for (const IpAddress target : targets_) socket_->send({target, settings().discoveryPort}, request);
    }
}

} // namespace tf
