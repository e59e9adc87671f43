// A TrueType font, measured and drawn at two scales, with a halo, and with kerning.

#include "engine/Director.h"
#include "engine/text/Font.h"
#include "tests/fuzz/Fuzzing.h"

void fuzz(std::string_view input) {
    engine::Director director;
    const std::shared_ptr<engine::Font> font = engine::loadTrueTypeFont(fuzzing::place("font.ttf", input), 20);
    if (!font) return;
    font->ascent();
    font->lineHeight();
    for (const float scale : {1.f, 2.f}) {
        for (const char32_t code : {U'A', U'V', U'g', U' ', U'\u00e9', U'\u3086', U'\U0001F600', char32_t{0}}) {
            font->advance(code);
            font->kerning(U'A', code);
            font->glyph(code, scale, code == U'A' ? 2.f : 0.f);
        }
    }
}
