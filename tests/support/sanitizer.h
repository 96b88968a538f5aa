#pragma once

namespace tf {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUMBLEFIRE_ADDRESS_SANITIZER
#endif
#endif
/// The address sanitizer brings an allocator of its own, which keeps its memory in its own way.
#if defined(__SANITIZE_ADDRESS__) || defined(TUMBLEFIRE_ADDRESS_SANITIZER)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif

} // namespace tf
