#pragma once

#include <span>

#include "tools/bake/language/Source.h"
#include "tools/bake/language/Value.h"
#include "tools/bake/paint/Random.h"

namespace bake {

/// What an expression can see.
struct Environment {
    Bindings variables;
    Random random;

    /// A name that is not a variable stands for itself, as a word.
    Value evaluate(std::string_view expression);
    /// All the values in one list.
    Value evaluate(std::span<const std::string> expressions);
    Bindings evaluate(const std::vector<Setting>& settings);
    /// Replaces each `{expression}` by its value.
    std::string interpolate(std::string_view text);
};

}  // namespace bake
