/*
 * Does the arithmetic on colours with straight alpha. Fading, mixing and layering differ only in
 * the weights that they hand to combine, and gradients and ramps are built on mix.
 */
#include "tools/bake/paint/Colour.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

std::uint8_t channel(double value) {
    // Clamps before rounding, since converting a double that does not fit a byte is undefined.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0) + 0.5);
}

/// The sum of two colours, each weighted by the alpha that it contributes.
Rgba combine(Rgba first, double firstAlpha, Rgba second, double secondAlpha) {
    const double alpha = firstAlpha + secondAlpha;
    // Also avoids dividing by zero when both weights are 0.
    if (channel(alpha) == 0) return {};
    const auto mean = [&](std::uint8_t Rgba::*part) {
        return channel((first.*part * firstAlpha + second.*part * secondAlpha) / alpha);
    };
    return {mean(&Rgba::red), mean(&Rgba::green), mean(&Rgba::blue), channel(alpha)};
}

Rgba scaled(Rgba colour, double red, double green, double blue) {
    return {channel(colour.red * red), channel(colour.green * green), channel(colour.blue * blue), colour.alpha};
}

}  // namespace

Rgba Rgba::faded(double opacity) const {
    // Combining with nothing lowers the alpha and leaves the hue alone.
    return combine(*this, alpha * std::clamp(opacity, 0.0, 1.0), {}, 0);
}

Rgba parseColour(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // The parser stops at the first character that is no hexadecimal digit, so it must have
    // reached the end.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        throw std::runtime_error("'" + std::string(digits) + "' is not a colour of six hexadecimal digits");
    }
    // Six digits become opaque: ff8000 is read as ff8000ff.
    if (digits.size() == 6) bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Rgba mix(Rgba from, Rgba to, double amount) {
    return combine(from, from.alpha * (1 - amount), to, to.alpha * amount);
}

Rgba over(Rgba top, Rgba bottom) {
    // The bottom counts by what the top lets through: alpha 128 over an opaque colour gives 128 +
    // 127 = 255.
    return top.opaque() ? top : combine(top, top.alpha, bottom, bottom.alpha * (1 - top.alpha / 255.0));
}

Rgba along(const std::vector<Rgba>& stops, double position) {
    // Needs at least one stop. With 3 stops, 0.75 gives place 1.5, halfway between the last two.
    const double place = std::clamp(position, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
    const auto stop = static_cast<std::size_t>(place);
    // At position 1 there is no next stop, so the last one is mixed with itself.
    return mix(stops[stop], stops[std::min(stop + 1, stops.size() - 1)], place - static_cast<double>(stop));
}

Ramp rampAround(Rgba base) {
    constexpr Rgba dusk{0x2a, 0x16, 0x48, 255};
    // The order must match Tone, with the base itself in the middle. A red of 100 is scaled to 34
    // for the line and then pulled towards dusk, to 36.
    return {mix(scaled(base, 0.34, 0.27, 0.34), dusk, 0.3), mix(scaled(base, 0.72, 0.66, 0.74), dusk, 0.12), base,
            mix(scaled(base, 1.18, 1.18, 1.08), sunColour, 0.27), mix(scaled(base, 1.2, 1.2, 1.2), sunColour, 0.7)};
}

}  // namespace bake
