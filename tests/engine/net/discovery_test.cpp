/*
 * Sends real UDP traffic over loopback to check how hosts are found, then tests the text filter
 * and the public address request on their own. Beacon gives each request its name, and Searcher
 * counts what comes back by text and port, so several hosts on one machine stay apart. Games and
 * sockets share one thread, so nothing arrives unless the test steps the game and drains the
 * socket in turn.
 */
#include "engine/net/discovery.h"
#include "engine/net/discovery_format.h"
#include "engine/net/network.h"
#include "engine/net/printable_text.h"
#include "engine/net/public_address.h"
#include "support/party.h"
#include "support/web_answer.h"

#include <gmock/gmock.h>

#include <set>

namespace tf {
namespace {

class Beacon final : public DiscoveryResponder {
public:
    // Set before the host starts; it goes out as the answer to each request.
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
    // Keyed by text and sending port, since hosts on one machine share an address; the value
    // counts repeats, which a set would hide.
    std::map<std::pair<std::string, int>, int> answers;

private:
    void ResetList() override { ++cycles; }
    void OnClientDiscoveryResponse(const Endpoint& endpoint, const std::string& text) override {
        ++answers[{text, endpoint.port}];
    }
};

// Port 0 asks the system for a free port, so the number is read back only after the start. Tests
// compare it with the port that answers come from.
int hostAs(TestGame& game, const std::string& name) {
    game.scene().create("Beacon").add<Beacon>().name = name;
    game.game().network().port = 0;
    game.game().network().startHost();
    game.step();
    return game.game().network().port;
}

// Two cycles with 40 answers from each host make 20 requests a cycle. The 500-byte name must come
// back as its first maxDiscoveryTextBytes bytes.
TEST(Discovery, EveryHostOnAMachineAnswersEachRequestFromItsGamePort) {
    Party party(2, TestGame::Content::none);
    const int first = hostAs(party.host(), "Zoë");
    const int second = hostAs(party.client(0), std::string(500, 'x'));
    auto& searcher = party.client(1).scene().create("Searcher").add<Searcher>();

    searcher.startSearch();
    party.run(1.3f);
    // Ending at 1.3 seconds falls inside the second cycle. The search still runs at 2.3 seconds
    // and is over by 3.3, with no third cycle begun.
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

// One socket sends 60 times 50, or 3000, datagrams for each text. Foreign ones must get silence,
// and well-formed ones at most 300 answers, a tenth of the flood.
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
    // Each differs from a good request in one way: another game's name, another mark after the
    // name, a bad character in the payload, or an end before the name is complete.
    for (const std::string_view foreign :
         {"othergame?SGk=", "tumblefire!SGk=", "tumblefire?S*k=", "tumble"}) {
        EXPECT_EQ(answersTo({foreign.begin(), foreign.end()}), 0) << foreign;
    }
    const std::string_view ours = "tumblefire?SGk=";
    EXPECT_THAT(answersTo({ours.begin(), ours.end()}), testing::AllOf(testing::Gt(0), testing::Le(300)));
}

TEST(Discovery, AnswersLoseControlAndDirectionCharactersAndEmptyOnesAreIgnored) {
    TestGame game(TestGame::Content::none);
    auto& searcher = game.scene().create("Searcher").add<Searcher>();
    // Holding the discovery port itself, this socket receives the searcher's requests and can
    // answer each with raw text that no Beacon filtered.
    UdpSocket impostor(game.game().settings().discoveryPort);
    const std::vector<std::string> forged{
        std::string("Nul\0Name", 8),
        "Esc\x1b[2J",
        "\u202eeman",
        "Bad\xff\xfeUTF",
        "",
        "\x01\x02\u200f",
        "Zoë 🎮",
    };
    searcher.startSearch();
    for (int frame = 0; frame < 30; ++frame) {
        game.step();
        while (const auto request = impostor.receive()) {
            for (const std::string& text : forged)
                impostor.send(request->sender, encodeDiscovery(DiscoveryKind::answer, text));
        }
    }
    // Every request brings all the forgeries again, so the set drops repeats. Only the forbidden
    // bytes go: the escape text keeps its "[2J", while a text made of nothing but such characters
    // is not reported.
    std::set<std::string> shown;
    for (const auto& [answer, count] : searcher.answers) shown.insert(answer.first);
    EXPECT_EQ(shown, (std::set<std::string>{"NulName", "Esc[2J", "eman", "BadUTF", "Zoë 🎮"}));
}

TEST(PrintableText, KeepsEveryPrintableCharacterAndNothingElse) {
    // Malformed UTF-8 vanishes whole, not byte by byte into other characters. For example, ed a0
    // 80 would be the surrogate U+D800, f4 90 80 80 would be U+110000, past the last code point,
    // and e6 9d lacks its third byte.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Zoë, Łukasz, 東京, 🎮", "Zoë, Łukasz, 東京, 🎮"},
        {"tab\tnew\nline\rdel\x7f", "tabnewlinedel"},
        {"c1\u0085\u009b", "c1"},
        {"\u202aembed\u202c \u2066isolate\u2069 \u200emark\u061c", "embed isolate mark"},
        {"line\u2028para\u2029", "linepara"},
        {"overlong\xc0\xaf\xe0\x80\xaf", "overlong"},
        {"surrogate\xed\xa0\x80", "surrogate"},
        {"cut\xe6\x9d", "cut"},
        {"beyond\xf4\x90\x80\x80", "beyond"},
    };
    for (const auto& [raw, shown] : cases) EXPECT_EQ(printableText(raw), shown) << raw;
}

/// What a request makes of a web server on this machine that gives this answer.
std::optional<std::string> addressFrom(const std::string& status, const std::string& body) {
    WebAnswer server(status, body);
    PublicAddressRequest request(server.url());
    // Client and server take turns on this thread; the cap on tries turns a request that never
    // finishes into a failure at the next line instead of a hang.
    for (int tries = 0; tries < 5000 && !request.poll(); ++tries) server.serve();
    EXPECT_TRUE(request.poll());
    return request.address();
}

// The newline after a good address is dropped. The padded one holds the same address in 511 bytes
// and is refused for its length, and an error status voids even a good body.
TEST(PublicAddress, OnlyAShortAnswerThatIsAnAddressCounts) {
    EXPECT_EQ(addressFrom("200 OK", "203.0.113.9\n"), "203.0.113.9");
    EXPECT_EQ(addressFrom("200 OK", "<html>Sign in</html>"), std::nullopt);
    EXPECT_EQ(addressFrom("200 OK", "203.0.113.9" + std::string(500, ' ')), std::nullopt);
    EXPECT_EQ(addressFrom("500 Oops", "203.0.113.9"), std::nullopt);
    EXPECT_TRUE(PublicAddressRequest("").poll());
}

} // namespace
} // namespace tf
