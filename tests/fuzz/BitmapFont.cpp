// A bitmap font, cut from a picture beside it, and written with.

#include "engine/Director.h"
#include "engine/render/DrawList.h"
#include "engine/text/Label.h"
#include "tests/fuzz/Fuzzing.h"

void prepare() {
    // As large as the real ones.
    fuzzing::placePictures({"fonts/number.png"}, 512, 64);
}

void fuzz(std::string_view input) {
    engine::Director director;
    fuzzing::place("fonts/fuzzed.fnt", input);
    const auto label = engine::make<engine::BitmapLabel>("0123 456\n789 ab\u00e9", "fonts/fuzzed.fnt");
    label->getContentSize();
    engine::DrawList().addTree(*label, 640);
}
