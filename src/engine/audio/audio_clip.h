#pragma once

#include <string>
#include <string_view>

namespace tf {

/// Names a sound by its path in the audio folder, without the extension. The default is no sound.
class AudioClip final {
public:
    AudioClip() = default;
    explicit AudioClip(std::string_view name) : name_(name) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
};

} // namespace tf
