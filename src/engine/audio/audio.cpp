#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/audio/ogg_file.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace tf {

namespace {

// Wide enough to tell takes apart, narrow enough that a gun keeps its voice.
constexpr float pitchSpread = 0.06f;
constexpr float quietestGain = 0.84f; // -1.5 dB
/// Sounds this close in their place left or right come from one place.
constexpr float samePan = 0.1f;
/// Beyond this many places in one frame, more copies of a sound join the first.
constexpr std::size_t copiesPerFrame = 4;
/// Far enough apart for the ear to count them, close enough to belong together.
constexpr double followingCopy = 0.05;

} // namespace

Audio::Audio(std::string folder, AudioOutput output, std::uint64_t seed)
    : folder_(std::move(folder)), output_(output), variation_(seed) {
    if (output == AudioOutput::silent) return;
    mixer_ = Mixer::open(output);
    if (!mixer_) log::warn("There is no sound device; the game runs silent.");
}

Audio::~Audio() = default;

Audio::Voice Audio::play(const AudioClip& clip, Heard heard, Playing how) {
    if (length(clip) <= 0.0) return 0;
    if (how == Playing::looped) {
        played.emit({.clip = clip, .heard = heard});
        return mixer_ ? mixer_->play(pathOf(clip), {.clip = clip, .heard = heard}, true) : 0;
    }
    // Handlers that run on every contact start one sound many times at once; together they would only clip.
    std::vector<Start>& starts = startedThisFrame_[clip.name()];
    const auto samePlace = std::ranges::find_if(
        starts, [&](const Start& start) { return std::abs(start.heard.pan - heard.pan) < samePan; });
    if (samePlace != starts.end() || starts.size() >= copiesPerFrame) {
        Start& start = samePlace != starts.end() ? *samePlace : starts.front();
        if (heard.volume > start.heard.volume && mixer_) mixer_->setVolume(start.voice, start.heard = heard);
        return start.voice;
    }
    Playback playback = how == Playing::varied ? varied(clip, heard) : Playback{.clip = clip, .heard = heard};
    playback.take = nextTake(clip);
    played.emit(playback);
    // Things that happen together in different places, such as pods landing, are heard one after another.
    Voice voice = 0;
    if (starts.empty())
        voice = start(playback);
    else
        pending_.push_back({playback, gameTime_ + followingCopy * static_cast<double>(starts.size())});
    starts.push_back({voice, heard});
    return voice;
}

Audio::Voice Audio::start(const Playback& playback) {
    return mixer_ ? mixer_->play(pathOf(playback.clip, playback.take), playback, false) : 0;
}

void Audio::startDue() {
    const auto due =
        std::ranges::partition(pending_, [&](const Pending& pending) { return pending.due > gameTime_; });
    for (const Pending& pending : std::ranges::subrange(due.begin(), pending_.end())) start(pending.playback);
    pending_.erase(due.begin(), pending_.end());
}

Audio::Voice Audio::replay(const Playback& playback) {
    return length(playback.clip, playback.take) > 0.0 ? start(playback) : 0;
}

/// Any take but the last, so that a hail of one event never sounds one recording twice running.
int Audio::nextTake(const AudioClip& clip) {
    const int count = takes(clip);
    const auto [last, first] = lastTake_.try_emplace(clip.name(), 0);
    if (count < 2) return 0;
    last->second = first ? variation_.range(0, count) : (last->second + variation_.range(1, count)) % count;
    return last->second;
}

Playback Audio::varied(const AudioClip& clip, Heard heard) {
    return {.clip = clip,
            .heard = heard,
            .pitch = variation_.range(1.0f - pitchSpread, 1.0f + pitchSpread),
            .gain = variation_.range(quietestGain, 1.0f)};
}

void Audio::setVolume(Voice voice, Heard heard) {
    if (mixer_) mixer_->setVolume(voice, heard);
}

void Audio::stop(Voice voice) {
    if (mixer_) mixer_->stop(voice);
}

double Audio::now() const {
    return mixer_ ? mixer_->music().now() : gameTime_;
}

void Audio::holdAllEffects(std::string_view streamed) {
    if (!mixer_) return;
    namespace fs = std::filesystem;
    for (auto file = fs::recursive_directory_iterator(folder_); file != fs::recursive_directory_iterator();
         ++file) {
        const std::string name = file->path().lexically_relative(folder_).generic_string();
        if (file->is_directory() && name == streamed) file.disable_recursion_pending();
        // The same path as the clip's own, under which the mixer keeps it.
        if (file->path().extension() == ".ogg") mixer_->hold(folder_ + "/" + name);
    }
}

void Audio::check(const AudioClip& clip) {
    for (const std::string& path : pathsOf(clip))
        if (OggFile(path).length() <= 0)
            throw std::runtime_error("Cannot load the sound " + path +
                                     ": it is missing or no Ogg Vorbis file");
}

double Audio::length(const AudioClip& clip, int take) {
    if (!clip || take < 0 || take >= takes(clip)) return 0.0;
    const std::string path = pathOf(clip, take);
    const auto [entry, isNew] = lengths_.try_emplace(path);
    if (isNew) {
        entry->second = OggFile(path).length();
        if (entry->second <= 0.0) log::error("Cannot read the sound {}", path);
    }
    return entry->second;
}

int Audio::takes(const AudioClip& clip) {
    return static_cast<int>(pathsOf(clip).size());
}

const std::vector<std::string>& Audio::pathsOf(const AudioClip& clip) {
    const auto [entry, isNew] = takes_.try_emplace(clip.name());
    if (!isNew) return entry->second;
    const std::string single = folder_ + "/" + clip.name() + ".ogg";
    const auto take = [&](int number) { return fmt::format("{}/{}/{}.ogg", folder_, clip.name(), number); };
    std::vector<std::string>& paths = entry->second;
    if (!std::filesystem::exists(single))
        for (int number = 1; std::filesystem::exists(take(number)); ++number) paths.push_back(take(number));
    // A missing file is told when it is read.
    if (paths.empty()) paths.push_back(single);
    return paths;
}

void Audio::scheduleMusic(const AudioClip& clip, double time) {
    if (length(clip) > 0.0 && mixer_) mixer_->music().schedule(pathOf(clip), time);
}

void Audio::setRoom(const Room& room) {
    if (mixer_) mixer_->setRoom(room);
}

void Audio::setMusicVolume(float volume) {
    if (mixer_) mixer_->music().setVolume(volume);
}

void Audio::update(float dt) {
    startedThisFrame_.clear();
    gameTime_ += dt;
    startDue();
    if (!mixer_) return;
    mixer_->music().refill();
    if (output_ != AudioOutput::recorded) return;
    const std::size_t mixed = recording_.size();
    recording_.resize(2 * static_cast<std::size_t>(std::llround(gameTime_ * sampleRate)));
    mixer_->render(std::span(recording_).subspan(mixed));
}

} // namespace tf
