/*
 * Plays sounds through a recorded audio output and judges them by the samples in the mix, so
 * nothing has to be heard. One test compares two playings of a looped track, one follows the music
 * player through a scene load, and one checks what is left of a sound once its object is gone.
 */
#include "engine/audio/audio.h"
#include "engine/audio/ogg_file.h"
#include "frontend/music.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "support/log_capture.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

GameSetup recorded() {
    GameSetup setup = TestGame::isolated();
    setup.audioOutput = AudioOutput::recorded;
    return setup;
}

TEST(MusicTest, TracksJoinOnTheSampleAndASingleTrackRepeats) {
    const AudioClip track("music/last_one_standing");
    TestGame game(TestGame::Content::none, recorded());
    game.game().shared().provide<SyncData>().volume = 100;
    GameObject& player = game.scene().create("Music");
    auto& music = player.add<Music>();
    music.audioSource = player.add<AudioSource>();
    music.clips = {track};
    game.run(static_cast<float>(game.game().audio().length(track)) + 4.0f);

    // The second playing is the first again, exactly one track later.
    const std::vector<float>& mix = game.game().audio().recording();
    // The mix holds two samples per frame, so this index lies two seconds in. The second index
    // adds one track's frames, and the run's extra four seconds leave the whole compared stretch
    // inside the recording.
    const std::size_t first = 2 * 2 * Audio::sampleRate;
    const std::size_t second =
        first + 2 * OggFile(game.game().assetFolder() + "/audio/" + track.name() + ".ogg").frames();
    float loudest = 0.0f;
    float difference = 0.0f;
    for (std::size_t i = 1000; i < Audio::sampleRate; ++i) {
        loudest = std::max(loudest, std::abs(mix[first + i]));
        difference = std::max(difference, std::abs(mix[first + i] - mix[second + i]));
    }
    EXPECT_GT(loudest, 0.01f) << "the track sounds";
    EXPECT_LT(difference, 0.005f);
}

TEST(MusicTest, OnePlayerOutlivesTheScenes) {
    TestGame game;
    game.run(1.5f);
    const Ref<Music> original = game.scene().first<Music>();
    const AudioClip playing = original->audioSource->clip;
    game.scene().load(scenes::lobby);
    game.run(1.5f);
    // Both the count and the identity matter: a second player, or a new one in place of the first,
    // fails here.
    EXPECT_EQ(game.scene().all<Music>(), std::vector{original});
    EXPECT_EQ(original->audioSource->clip, playing);
    for (const AudioClip& track : original->clips) EXPECT_GE(game.game().audio().length(track), 60.0);
}

TEST(AudioTest, AOneShotOutlivesItsObjectALoopDoesNotAndAMissingSoundIsAnError) {
    // Every call starts a game of its own, so no sound of an earlier case can reach the last 4000
    // samples that are measured. The source is set to loop, so play() would still be sounding at
    // the end if destruction did not stop it.
    const auto loudnessAfterDestruction = [](const std::function<void(AudioSource&)>& play) {
        TestGame game(TestGame::Content::none, recorded());
        auto& source = game.scene().create("Source").add<AudioSource>();
        source.clip = AudioClip("fighter/pod_explosion");
        source.loop = true;
        play(source);
        source.object().destroy();
        game.run(0.3f);
        return *std::ranges::max_element(std::span(game.game().audio().recording()).last(4000));
    };
    EXPECT_GT(loudnessAfterDestruction([](AudioSource& source) { source.playOneShot(source.clip); }), 0.01f);
    EXPECT_LT(loudnessAfterDestruction([](AudioSource& source) { source.play(); }), 0.001f);

    // Captured only from here on, so the count covers the missing sound alone.
    const LogCapture log;
    loudnessAfterDestruction([](AudioSource& source) { source.playOneShot(AudioClip("no/such/sound")); });
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace
} // namespace tf
