#pragma once

#include <string_view>

// The relay design: every peer simulates only its own ragdoll, "Local", and tells the others about it through
// its player object, the relay object, below which they show a placeholder. These are the names by which its
// parts find each other.

namespace tf::relayObjects {

inline constexpr std::string_view local = "Local";
inline constexpr std::string_view ragdoll = "Ragdoll";
inline constexpr std::string_view skeleton = "Physics Animator";
inline constexpr std::string_view ownRelay = "LocalRelay";
inline constexpr std::string_view placeholder = "RagdollPlaceholder";
inline constexpr std::string_view mouseFollower = "MouseFollower";
inline constexpr std::string_view keyHolder = "Server Refrences";
/// The torso of a fighter that an AI relay object serves.
inline constexpr std::string_view servedRagdoll = "RagdollAI";

} // namespace tf::relayObjects

namespace tf::relayTags {

inline constexpr std::string_view floppy = "Floppy";
inline constexpr std::string_view arms = "Arms";
inline constexpr std::string_view grappleArms = "GrappleArms";
inline constexpr std::string_view rotationHolder = "RagAng";

} // namespace tf::relayTags
