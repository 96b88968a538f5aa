#include "engine/net/discovery.h"
#include "engine/net/discovery_format.h"
#include "engine/net/network.h"
#include "engine/net/public_address.h"
#include "support/party.h"
#include "support/web_answer.h"

#include <gmock/gmock.h>

namespace tf {
namespace {

class Beacon final : public DiscoveryResponder {
public:
    std::string name;

private:
    bool ProcessDiscoveryRequest(const Endpoint&, const std::string&, std::string& username) override {
        username = name;
        return true;
    }
};

class Searcher final : public DiscoveryClient {
public:
    int cycles = 0;
    std::map<std::pair<std::string, int>, int> answers;

private:
    void ResetList() override { ++cycles; }
    void OnClientDiscoveryResponse(const Endpoint& endpoint, const std::string& text) override {
        ++answers[{text, endpoint.port}];
    }
};

int hostAs(TestGame& game, const std::string& name) {
    game.scene().create("Beacon").add<Beacon>().name = name;
    game.game().network().port = 0;
    game.game().network().startHost();
    game.step();
    return game.game().network().port;
}

TEST(Discovery, EveryHostOnAMachineAnswersEachRequestFromItsGamePort) {
    Party party(2, TestGame::Content::none);
    const int first = hostAs(party.host(), "Zoë");
    const int second = hostAs(party.client(0), std::string(500, 'x'));
    auto& searcher = party.client(1).scene().create("Searcher").add<Searcher>();

    searcher.startSearch();
    party.run(1.3f);
    searcher.endSearch();
    party.run(1.0f);
    EXPECT_TRUE(searcher.searching()) << "the running cycle is finished first";
    party.run(1.0f);

    EXPECT_FALSE(searcher.searching());
    EXPECT_EQ(searcher.cycles, 2);
    const decltype(searcher.answers) expected{{{"Zoë", first}, 40},
                                              {{std::string(maxDiscoveryTextBytes, 'x'), second}, 40}};
    EXPECT_EQ(searcher.answers, expected);
}

TEST(Discovery, StrangersGetNoAnswerAndAFloodGetsFew) {
    TestGame host(TestGame::Content::none);
    hostAs(host, "Host");
    UdpSocket stranger;
    const auto answersTo = [&](const Bytes& datagram) {
        int answers = 0;
        for (int frame = 0; frame < 60; ++frame) {
            for (int i = 0; i < 50; ++i)
                stranger.send({IpAddress::loopback(), host.game().settings().discoveryPort}, datagram);
            host.step();
            while (stranger.receive()) ++answers;
        }
        return answers;
    };
    for (const std::string_view foreign :
         {"othergame?SGk=", "tumblefire!SGk=", "tumblefire?S*k=", "tumble"}) {
        EXPECT_EQ(answersTo({foreign.begin(), foreign.end()}), 0) << foreign;
    }
    const std::string_view ours = "tumblefire?SGk=";
    EXPECT_THAT(answersTo({ours.begin(), ours.end()}), testing::AllOf(testing::Gt(0), testing::Le(300)));
}

/// What a request makes of a web server on this machine that gives this answer.
std::optional<std::string> addressFrom(const std::string& status, const std::string& body) {
    WebAnswer server(status, body);
    PublicAddressRequest request(server.url());
    for (int tries = 0; tries < 5000 && !request.poll(); ++tries) server.serve();
    EXPECT_TRUE(request.poll());
    return request.address();
}

TEST(PublicAddress, OnlyAShortAnswerThatIsAnAddressCounts) {
    EXPECT_EQ(addressFrom("200 OK", "203.0.113.9\n"), "203.0.113.9");
    EXPECT_EQ(addressFrom("200 OK", "<html>Sign in</html>"), std::nullopt);
    EXPECT_EQ(addressFrom("200 OK", "203.0.113.9" + std::string(500, ' ')), std::nullopt);
    EXPECT_EQ(addressFrom("500 Oops", "203.0.113.9"), std::nullopt);
    EXPECT_TRUE(PublicAddressRequest("").poll());
}

} // namespace
} // namespace tf
