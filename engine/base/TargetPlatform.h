#pragma once

namespace engine {

enum class TargetPlatform { Linux, Windows, Android, IPhone, IPad };

/// What this build runs on.
inline constexpr TargetPlatform targetPlatform = TargetPlatform::Linux;

}  // namespace engine
