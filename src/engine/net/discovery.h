#pragma once

#include "engine/net/udp_socket.h"
#include "engine/scene/component.h"

namespace tf {

/// While this peer hosts, answers discovery requests from the game's port, which is how a searcher
/// learns that port. Any number of hosts can listen on one machine.
class DiscoveryResponder : public Component {
protected:
    /// Sets `username` to the text to answer with, or returns false for no answer.
    virtual bool ProcessDiscoveryRequest(const Endpoint& ipEndPoint, const std::string& text,
                                         std::string& username) = 0;

private:
    void update(float dt) final;
    void answer(const Datagram& request);

    std::optional<UdpSocket> socket_;
    float answerBudget_ = 0.0f;
};

/// Searches the local network for hosts, in cycles: a burst of broadcasts, then a pause for the answers.
/// Nothing is sent while this peer is in a session.
class DiscoveryClient : public Component {
public:
    float interval = 1.0f; ///< The pause, in seconds.

    void startSearch();
    /// Takes effect when the running cycle ends.
    void endSearch() { wanted_ = false; }
    bool searching() const { return socket_.has_value(); }

protected:
    /// At the start of every cycle.
    virtual void ResetList() = 0;
    virtual void OnClientDiscoveryResponse(const Endpoint& endpoint, const std::string& text) = 0;

private:
    void update(float dt) final;
    void beginCycle();
    void sendDueRequests();

    std::optional<UdpSocket> socket_;
    std::vector<IpAddress> targets_;
    bool wanted_ = false;
    float cycleSeconds_ = 0.0f;
    int requestsSent_ = 0;
};

} // namespace tf
