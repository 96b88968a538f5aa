#pragma once

#include "bench/random_player.h"
#include "support/party.h"

#include <memory>
#include <set>

namespace tf {
class GameWindow;
}

namespace tf::bench {

/// Which levels a soak's party plays, in sessions between which it goes home and a leaver rejoins.
enum class LevelPlan {
    /// Free-for-all and campaign sessions in turn; a campaign match is lost or won at random.
    alternating,
    /// The campaign from its first level to its last, each once, and free-for-all after it.
    campaignThrough,
};

/// A host and three clients that play level after level at random, with one of them leaving and rejoining.
class SoakParty final {
public:
    int stuckMatches = 0;
    int disagreements = 0;

    /// `drawn`: the first client draws every frame in a window and plays its sounds, as a player's does.
    SoakParty(LevelPlan plan, bool drawn);
    ~SoakParty();

    /// False if the party is in no state to go on. `whenDecided` is called while every peer shows the match's
    /// end, before the party moves on.
    bool playLevel(int level, const std::function<void()>& whenDecided = {});
    /// At the end of the next level the party goes home, whatever the plan.
    void goHomeAfterNextLevel() { homeAfterNextLevel_ = true; }
    /// Takes the party home if it is not there, and waits there until the last level has left no trace in
    /// what is drawn.
    void settleAtHome();
    /// The campaign levels, counted from 0, that the party has played.
    const std::set<int>& campaignLevelsPlayed() const { return campaignLevelsPlayed_; }
    /// Such as "campaign level 3" or "free-for-all".
    const std::string& lastLevel() const { return lastLevel_; }

private:
    int sessionLength() const;
    void beginSession();
    void noteLevel();
    void startCampaignLevel(int chunkID);
    void play(int frames);
    void leave(TestGame& client);
    void rejoin(TestGame& client);
    void decide();
    void compare();
    bool moveOn();
    bool expect(std::string_view failure, const std::function<bool(TestGame&)>& condition);
    void tellWhereEachPeerIs(int level);
    TestGame& host() { return party_.host(); }

    LevelPlan plan_;
    Party party_;
    std::unique_ptr<GameWindow> window_;
    std::vector<RandomPlayer> players_;
    TestGame* absent_ = nullptr;
    std::uint16_t absentPort_ = 0;
    Random random_{1};
    int session_ = -1;
    /// Of the level within its session: 0 begins a session.
    int turn_ = 0;
    bool wentHome_ = true;
    bool homeAfterNextLevel_ = false;
    int nextCampaignLevel_ = 0;
    std::set<int> campaignLevelsPlayed_;
    std::string lastLevel_;
};

} // namespace tf::bench
