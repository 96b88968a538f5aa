#include "fighter/wave.h"
#include "shared/sync_data.h"
#include "support/test_match.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

int wavesOf(TestGame& peer, const GameObject& fighter) {
    return copyOn(peer, fighter)->get<Wave>()->waves;
}

// Each press reaches every peer once. The host runs whatever command a fighter's copy sends there, so its
// press would make every fighter on the host wave, had the component not checked that it owns the fighter.
TEST(Wave, APressOfTheWaveKeyMakesOnlyThePressersFighterWaveOnEveryPeer) {
    TestMatch match({.clients = 1});
    for (TestGame& presser : match.games()) presser.tap(presser.shared<SyncData>().wave);
    match.run(1);
    for (TestGame& peer : match.games())
        for (TestGame& presser : match.games()) EXPECT_EQ(wavesOf(peer, localFighter(presser)), 1);
}

} // namespace
} // namespace tf
