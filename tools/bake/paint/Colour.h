#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bake {

/// A colour with straight alpha.
struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Rgba&) const = default;
    explicit operator bool() const { return alpha != 0; }
    bool opaque() const { return alpha == 255; }
    Rgba faded(double opacity) const;
};

inline constexpr Rgba inkColour{0x1a, 0x12, 0x26, 255};
inline constexpr Rgba sunColour{0xff, 0xfb, 0xd8, 255};

/// Reads six hexadecimal digits, or eight with alpha. Throws on anything else.
Rgba parseColour(std::string_view digits);

/// A clear colour lends no hue, so that a fade to nothing does not pass through grey.
Rgba mix(Rgba from, Rgba to, double amount);
Rgba over(Rgba top, Rgba bottom);

/// The colour at `position`, from 0 to 1, along evenly spaced stops.
Rgba along(const std::vector<Rgba>& stops, double position);

enum Tone : int { LineTone, ShadowTone, BaseTone, LightTone, GlintTone };
inline constexpr int toneCount = 5;

using Ramp = std::array<Rgba, toneCount>;

/// A ramp around one colour, with shadows that lean purple and lights that lean yellow.
Ramp rampAround(Rgba base);

}  // namespace bake
