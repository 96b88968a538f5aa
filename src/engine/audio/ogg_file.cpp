/*
 * Wraps vorbisfile so that a file that failed to open acts as an empty one, with no channels, rate
 * or frames.
 */
#include "engine/audio/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace tf {

OggFile::OggFile(const std::string& path) : file_(std::make_unique<OggVorbis_File>()) {
    // A failed open leaves nothing for ov_clear to release.
    if (ov_fopen(path.c_str(), file_.get()) != 0) file_.reset();
}

OggFile::~OggFile() {
    if (file_) ov_clear(file_.get());
}

int OggFile::channels() const {
    return file_ ? ov_info(file_.get(), -1)->channels : 0;
}

int OggFile::sampleRate() const {
    return file_ ? static_cast<int>(ov_info(file_.get(), -1)->rate) : 0;
}

std::int64_t OggFile::frames() const {
    return file_ ? ov_pcm_total(file_.get(), -1) : 0;
}

bool OggFile::read(std::span<std::int16_t> samples) {
    constexpr int bigEndian = std::endian::native == std::endian::big;
    // One ov_read may give far less than was asked for, so it is repeated until the span is full.
    // It counts bytes: 4096 of them move the span on by 2048 samples.
    while (file_ && !samples.empty()) {
        const long bytes =
            ov_read(file_.get(), reinterpret_cast<char*>(samples.data()),
                    static_cast<int>(samples.size_bytes()), bigEndian, sizeof(std::int16_t), 1, nullptr);
        if (bytes <= 0) break;
        samples = samples.subspan(static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    }
    return samples.empty();
}

} // namespace tf
