/*
 * Records the host's sound while its fighter arrives in a pod, and checks that the stretch between
 * the fighter's appearance and the pod's opening is not silent. The length of the recording serves
 * as the clock that marks both ends of that stretch.
 */
#include "engine/audio/audio.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "support/party.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Takes absolute values, as a wave swings below zero too. An empty span gives 0.
float peak(std::span<const float> samples) {
    float loudest = 0.0f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

TEST(ArrivalPodTest, ThePodsEngineIsHeardBeforeItOpens) {
    Party party(0, TestGame::Content::tumblefire, {},
                [](int, GameSetup& setup) { setup.audioOutput = AudioOutput::recorded; });
    TestGame& game = party.host();
    ASSERT_TRUE(party.connect());
    game.shared<SyncData>().numPlayers = 0;
    ASSERT_TRUE(party.startMatch());
    const auto fighter = [&] { return game.scene().find(objects::localPlayer); };
    ASSERT_TRUE(party.runUntil([&] { return static_cast<bool>(fighter()); }));

    // The match's menus restore the music's volume as they start.
    const auto opened = [&] {
        // The volume is set to zero again at each poll, before the state is read, so that music
        // cannot pass for the engine.
        return (game.shared<SyncData>().volume = 0.0f, fighter()->get<SpawnRocketAI>()->spaceDepressed);
    };
    const std::size_t arrival = game.game().audio().recording().size();
    std::size_t opening = arrival;
    ASSERT_TRUE(party.runUntil([&] {
        if (opened()) return true;
        // Moves on only while the pod is still shut, so the slice ends before the step in which it
        // is found open.
        opening = game.game().audio().recording().size();
        return false;
    }));
    // Nothing else sounds in the pod, and its landing comes after.
    ASSERT_GT(opening, arrival);
    EXPECT_GT(peak(std::span(game.game().audio().recording()).subspan(arrival, opening - arrival)), 0.02f);
}

} // namespace
} // namespace tf
