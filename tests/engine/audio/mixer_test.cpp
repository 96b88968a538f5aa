/*
 * Mixes sounds into a recording and measures it: loudness, left and right power, and when each
 * side begins. Mixing holds a game without content whose output is recorded, and one source that
 * plays. Its mix method starts the given sounds before any frame runs, so they count as started
 * together, and then lets time pass. Some tests also listen to the played signal, which tells what
 * was started rather than what was heard.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <set>

namespace tf {
namespace {

/// A game that mixes its sound for the test to read, with one object that plays.
class Mixing {
public:
    Mixing() : game_(TestGame::Content::none, recorded()) {}

    /// Plays these in one frame, and then lets them sound.
    const std::vector<float>& mix(const std::vector<std::pair<AudioClip, Heard>>& sounds,
                                  float seconds = 1.5f) {
        for (const auto& [clip, heard] : sounds) source_.playOneShot(clip, heard);
        game_.run(seconds);
        return game_.game().audio().recording();
    }
    Audio& audio() { return game_.game().audio(); }
    AudioSource& source() { return source_; }

private:
    // Static, because it runs while the first member is being built and may not touch the object.
    static GameSetup recorded() {
        GameSetup setup = TestGame::isolated();
        setup.audioOutput = AudioOutput::recorded;
        return setup;
    }

    // Must come before the source, which is created in this game's scene.
    TestGame game_;
    AudioSource& source_ = game_.scene().create("Source").add<AudioSource>();
};

float peak(const std::vector<float>& samples) {
    float loudest = 0.0f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

/// Left and right power.
std::pair<double, double> sides(const std::vector<float>& samples) {
    double left = 0.0, right = 0.0;
    // The samples alternate left and right, so each step takes one pair.
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        left += samples[i] * samples[i];
        right += samples[i + 1] * samples[i + 1];
    }
    return {left, right};
}

const AudioClip hookHit("fighter/grapple_hit");

TEST(MixerTest, OneSoundStartedManyTimesInAFrameSoundsOnceAtTheLoudestAndLaterPlaysVaryButTheInterfaceNot) {
    std::vector<Playback> started;
    Mixing once;
    once.audio().played.connect(once.source(), [&](const Playback& sound) { started.push_back(sound); });
    // The result of mix is a reference to the recording, so the peak is taken at once, before the
    // same game mixes again.
    const float single = peak(once.mix({{hookHit, {0.5f}}}));
    ASSERT_GT(single, 0.01f);

    Mixing crowd;
    const float piled =
        peak(crowd.mix({{hookHit, {0.2f}}, {hookHit, {0.5f}}, {hookHit, {0.3f}}, {hookHit, {0.5f}}}));
    // The four volumes add up to 1.5, so without merging the pile could be about three times as
    // loud as the single sound at 0.5.
    EXPECT_NEAR(piled, single, 0.02f * single) << "as loud as one at the loudest of the volumes";

    once.mix({{hookHit, {0.5f}}});
    // One start from each of the two mixes on this game. The crowd has its own audio and is not
    // listened to here.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NE(started[0].pitch, started[1].pitch);
    EXPECT_NE(started[0].gain, started[1].gain);

    // A jingle that came out a semitone off would sound wrong, not lively.
    once.source().playOneShot(AudioClip("ui/win"), 0.5f);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[2].pitch, 1.0f);
    EXPECT_EQ(started[2].gain, 1.0f);
}

TEST(MixerTest, AnEventWithTakesUsesThemAllAndNeverOneTwiceRunningButAFileOfItsOwnIsOneTake) {
    constexpr int plays = 40;
    const AudioClip hit("fighter/splat");
    std::vector<int> takes;
    Mixing mixing;
    mixing.audio().played.connect(mixing.source(),
                                  [&](const Playback& sound) { takes.push_back(sound.take); });
    ASSERT_GE(mixing.audio().takes(hit), 3);
    // Each round runs for one frame, so the 40 plays start in different frames and are not merged
    // into one.
    for (int play = 0; play < plays; ++play) mixing.mix({{hit, {0.5f}}}, TestGame::frameLength);
    ASSERT_EQ(takes.size(), static_cast<std::size_t>(plays));
    for (std::size_t play = 1; play < takes.size(); ++play) EXPECT_NE(takes[play], takes[play - 1]) << play;
    EXPECT_EQ(std::set(takes.begin(), takes.end()).size(),
              static_cast<std::size_t>(mixing.audio().takes(hit)));
    EXPECT_GT(peak(mixing.audio().recording()), 0.01f) << "every take is read";

    EXPECT_EQ(mixing.audio().takes(AudioClip("ui/win")), 1);
    EXPECT_GT(mixing.audio().length(AudioClip("ui/win")), 1.0);
}

/// The first frame, counted from 0, in which a channel sounds.
std::size_t onset(const std::vector<float>& samples, std::size_t channel) {
    constexpr float audible = 0.01f;
    // Starts at the channel's first sample and steps over the other channel. For channel 1, index
    // 7 is frame 3.
    for (std::size_t i = channel; i < samples.size(); i += 2)
        if (std::abs(samples[i]) > audible) return i / 2;
    // Larger than any frame's number, so a silent channel fails the check that the right side
    // begins within the mix.
    return samples.size();
}

TEST(MixerTest, OneSoundStartedInOneFrameInTwoPlacesIsHeardTwiceOneAfterTheOther) {
    constexpr double apart = 0.03;
    std::vector<Playback> started;
    Mixing mixing;
    mixing.audio().played.connect(mixing.source(), [&](const Playback& sound) { started.push_back(sound); });
    // The same clip at the same volume, but far left and far right, so it must not be merged as it
    // would be in one place.
    const std::vector<float>& mix = mixing.mix({{hookHit, {0.5f, -1.0f}}, {hookHit, {0.5f, 1.0f}}});
    EXPECT_EQ(started.size(), 2u);
    const std::size_t left = onset(mix, 0), right = onset(mix, 1);
    ASSERT_LT(right, mix.size() / 2) << "the second is heard";
    EXPECT_GT(static_cast<double>(right - left) / Audio::sampleRate, apart);
}

TEST(MixerTest, APileOfTheLoudestSoundsIsHeldAtFullScale) {
    Mixing mixing;
    std::vector<std::pair<AudioClip, Heard>> pile;
    for (const char* name :
         {"fighter/death", "fighter/pod_explosion", "fighter/punch", "shots/cannon", "shots/sawn_off",
          "shots/shotgun", "shots/sniper", "shots/hand_cannon", "shots/railgun", "ui/win"})
        pile.push_back({AudioClip(name), {2.0f}});
    const std::vector<float>& mix = mixing.mix(pile);
    // Added up they would reach several times full scale.
    EXPECT_GT(peak(mix), 0.5f);
    EXPECT_LE(peak(mix), 1.0f);
}

TEST(MixerTest, AnEffectIsHeardOnTheSideWhereItHappens) {
    // The temporary lives until the end of this statement, so the recording is still there while
    // its sides are summed.
    const auto [leftOfLeft, rightOfLeft] = sides(Mixing().mix({{hookHit, {0.5f, -1.0f}}}));
    // Power goes with the square of the level, so 100 times the power is 10 times the amplitude.
    EXPECT_GT(leftOfLeft, 100 * rightOfLeft);
    const auto [leftOfRight, rightOfRight] = sides(Mixing().mix({{hookHit, {0.5f, 1.0f}}}));
    EXPECT_GT(rightOfRight, 100 * leftOfRight);
    const auto [leftOfMiddle, rightOfMiddle] = sides(Mixing().mix({{hookHit, {0.5f, 0.0f}}}));
    EXPECT_NEAR(leftOfMiddle / rightOfMiddle, 1.0, 0.01);
}

} // namespace
} // namespace tf
