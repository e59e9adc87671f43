/*
 * Gives checked access to lists of numbers and words, and looks names up in a stack of bindings.
 * The accessors build on one another: points and lists of numbers are read member by member, each
 * one checked by `number`. Their faults carry no place, so a caller that knows the place can add
 * it with `blaming`.
 */
#include "tools/bake/language/Value.h"

#include <sstream>
#include <stdexcept>

namespace bake {

Value Value::operator[](std::size_t index) const {
    if (index >= size()) throw std::runtime_error("'" + text() + "' has too few members");
    return std::visit([](const auto& atom) { return Value(atom); }, atoms_[index]);
}

Value Value::cycled(int index) const {
    return (*this)[cycle(index, size())];
}

void Value::append(const Value& other) {
    atoms_.insert(atoms_.end(), other.atoms_.begin(), other.atoms_.end());
}

double Value::number() const {
    if (!isNumber()) throw std::runtime_error("'" + text() + "' is not a number");
    return std::get<double>(atoms_.front());
}

int Value::integer() const {
    // The small addition lifts a number that arithmetic left a hair below a whole one, such as
    // 2.9999999999.
    return pixelOf(number() + 1e-9);
}

Point Value::point() const {
    if (size() != 2) throw std::runtime_error("'" + text() + "' is not a point");
    return {(*this)[0].number(), (*this)[1].number()};
}

std::vector<double> Value::numbers() const {
    std::vector<double> numbers;
    for (std::size_t i = 0; i < size(); ++i) numbers.push_back((*this)[i].number());
    return numbers;
}

std::string Value::text() const {
    if (size() == 1 && !isNumber()) return std::get<std::string>(atoms_.front());
    std::ostringstream text;
    for (const Atom& atom : atoms_) {
        if (&atom != &atoms_.front()) text << ',';
        std::visit([&](const auto& member) { text << member; }, atom);
    }
    return text.str();
}

bool Value::isTrue() const {
    // A list of two or more is judged by its text, so `0,0` is true.
    return isNumber() ? number() != 0 : text() != none;
}

std::size_t cycle(int index, std::size_t count) {
    if (count == 0) throw std::runtime_error("there is nothing to choose from");
    const int length = static_cast<int>(count);
    // The remainder of a negative index is negative, hence the added length: -1 in a list of 3
    // gives -1, then 2, then 2.
    return (index % length + length) % length;
}

const Value* Bindings::find(std::string_view name) const {
    // The search runs backwards so that the latest binding of a name wins. The pointer it returns
    // holds only until the bindings next grow or shrink.
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
        if (binding->name == name) return &binding->value;
    }
    return nullptr;
}

void Bindings::assign(std::string_view name, Value value) {
    // The change is made in place, so it outlasts a `truncate` that keeps this binding.
    const Value* bound = find(name);
    if (!bound) throw std::runtime_error("there is no variable '" + std::string(name) + "' to set");
    *const_cast<Value*>(bound) = std::move(value);
}

Value Bindings::get(std::string_view name, const Value& fallback) const {
    const Value* value = find(name);
    return value ? *value : fallback;
}

void Bindings::allowOnly(std::initializer_list<std::string_view> names) const {
    for (const Binding& binding : bindings_) {
        if (std::find(names.begin(), names.end(), binding.name) == names.end()) {
            throw std::runtime_error("'" + binding.name + "' is not a setting here");
        }
    }
}

}  // namespace bake
