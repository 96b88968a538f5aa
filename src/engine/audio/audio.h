#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/room.h"
#include "engine/core/random.h"
#include "engine/scene/signal.h"

#include <map>

namespace tf {

class Mixer;

/// Where and how loud the listener hears an effect.
struct Heard {
    float volume = 1.0f;
    /// From -1, far left, to 1, far right.
    float pan = 0.0f;
};

enum class Playing {
    once,
    /// Once, with a little pitch and gain of its own, so that a hail of one sound is not a machine gun of
    /// copies.
    varied,
    /// Until it is stopped.
    looped,
};

/// One effect as it is started.
struct Playback {
    AudioClip clip;
    /// Which of the clip's recordings, counted from 0.
    int take = 0;
    Heard heard;
    float pitch = 1.0f;
    /// On top of the volume.
    float gain = 1.0f;
};

/// The sound of one game: effects, and one line of music that is timed to the sample.
class Audio final {
public:
    static constexpr int sampleRate = 44100;
    using Voice = std::uint64_t;

    /// `seed` varies the effects, from a source of its own so that sound never changes the game.
    Audio(std::string folder, AudioOutput output, std::uint64_t seed = 0);
    ~Audio();

    /// A clip that is started once more in the same frame at the same place only gets louder, if need be; at
    /// another place it follows a moment later, so that several at once are heard as several. When all voices
    /// are busy the quietest gives way. 0 if nothing plays yet. A clip with several takes never plays the
    /// same take twice in a row.
    Voice play(const AudioClip& clip, Heard heard, Playing how);
    /// Plays exactly as an earlier play was heard, to study it alone.
    Voice replay(const Playback& playback);
    void setVolume(Voice voice, Heard heard);
    void stop(Voice voice);
    /// Every effect that is started.
    Signal<const Playback&> played;

    /// The audio clock, in seconds.
    double now() const;
    /// In seconds.
    double length(const AudioClip& clip, int take = 0);
    /// A clip is one file of its name, or a folder of that name with the takes 1.ogg, 2.ogg and so on.
    int takes(const AudioClip& clip);
    /// Throws, naming the file, if a take of the clip cannot be opened as a sound.
    void check(const AudioClip& clip);
    /// Decodes every effect now, all but those beneath the subfolder `streamed`, which play from their files.
    /// Kept from the first use on, the effects of each new biome and gun would add to the game's memory level
    /// after level over a party, and decoding one would hold up the frame that first plays it.
    void holdAllEffects(std::string_view streamed);
    void scheduleMusic(const AudioClip& clip, double time);
    /// The effects' room, which changes at once.
    void setRoom(const Room& room);
    void setMusicVolume(float volume);

    void update(float dt);
    /// With recorded output, the mix so far: left and right by turns.
    const std::vector<float>& recording() const { return recording_; }

private:
    struct Start {
        Voice voice;
        Heard heard;
    };
    struct Pending {
        Playback playback;
        double due;
    };

    const std::vector<std::string>& pathsOf(const AudioClip& clip);
    std::string pathOf(const AudioClip& clip, int take = 0) {
        return pathsOf(clip).at(static_cast<std::size_t>(take));
    }
    int nextTake(const AudioClip& clip);
    Playback varied(const AudioClip& clip, Heard heard);
    Voice start(const Playback& playback);
    void startDue();

    std::string folder_;
    AudioOutput output_;
    std::unique_ptr<Mixer> mixer_;
    std::map<std::string, double> lengths_;
    std::map<std::string, std::vector<std::string>> takes_;
    std::map<std::string, int> lastTake_;
    /// The one-shots started in this frame, by clip.
    std::map<std::string, std::vector<Start>> startedThisFrame_;
    /// Copies of a clip that were started in one frame with another, to follow it.
    std::vector<Pending> pending_;
    Random variation_;
    double gameTime_ = 0.0;
    std::vector<float> recording_;
};

} // namespace tf
