#pragma once

#include <string>

#include "tools/bake/paint/Mask.h"
#include "tools/bake/paint/Random.h"

namespace bake {

/// A shape as it is written: its letter and its numbers.
struct ShapeTerms {
    std::string letter;
    std::vector<double> numbers;
};

bool isShapeLetter(const std::string& word);

/// Throws when the numbers do not fit the letter.
Shape makeShape(const ShapeTerms& terms, Random& random);

}  // namespace bake
