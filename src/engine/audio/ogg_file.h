#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace tf {

/// An Ogg Vorbis file that is decoded as it is read. One that cannot be opened is empty.
class OggFile final {
public:
    explicit OggFile(const std::string& path);
    ~OggFile();

    int channels() const;
    int sampleRate() const;
    std::int64_t frames() const;
    double length() const { return file_ ? static_cast<double>(frames()) / sampleRate() : 0.0; }
    /// Fills `samples`, channel by channel within each frame; false if the file ended first.
    bool read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<OggVorbis_File> file_;
};

} // namespace tf
