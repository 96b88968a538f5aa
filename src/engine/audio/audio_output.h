#pragma once

namespace tf {

enum class AudioOutput {
    /// Nothing is mixed, and the audio clock follows game time.
    silent,
    /// The default sound device; silent, with a warning, if there is none.
    device,
    /// Mixed in step with game time and kept for a test to read.
    recorded,
};

} // namespace tf
