#pragma once

namespace tf {

/// The space that the effects are heard in: its answer to every sound, from a few first reflections in the
/// open to a long tail in a cave. Music is heard dry.
struct Room {
    /// Seconds for the tail to die away by 60 dB.
    float decay = 0.5f;
    /// The first reflections' level against the sound, 0 to 1.
    float reflections = 0.0f;
    /// How much of each effect reaches the room, 0 for none.
    float wet = 0.0f;
};

} // namespace tf
