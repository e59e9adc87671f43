#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/bake/paint/Geometry.h"

namespace bake {

/// A list of numbers and words; most lists have one member. The accessors throw when it is of another kind.
class Value {
public:
    using Atom = std::variant<double, std::string>;

    Value() = default;
    Value(double number) : atoms_{number} {}
    Value(Point point) : atoms_{point.x, point.y} {}
    Value(std::string word) : atoms_{std::move(word)} {}

    bool operator==(const Value&) const = default;
    std::size_t size() const { return atoms_.size(); }
    Value operator[](std::size_t index) const;
    /// The member that an index gives when it is counted round and round the list.
    Value cycled(int index) const;
    void append(const Value& other);

    bool isNumber() const { return size() == 1 && std::holds_alternative<double>(atoms_.front()); }
    double number() const;
    int integer() const;
    Point point() const;
    std::vector<double> numbers() const;
    std::string text() const;
    /// Everything is true but 0 and `none`.
    bool isTrue() const;

private:
    std::vector<Atom> atoms_;
};

/// The word for no part, no outline and no sheet.
inline constexpr char none[] = "none";

/// `index` brought into the range from 0 up to `count`.
std::size_t cycle(int index, std::size_t count);

struct Binding {
    std::string name;
    Value value;
};

/// Named values, of which a later one hides an earlier one of its name.
class Bindings {
public:
    void bind(std::string name, Value value) { bindings_.push_back({std::move(name), std::move(value)}); }
    void bindAll(const Bindings& other) { bindings_.insert(bindings_.end(), other.begin(), other.end()); }
    std::size_t size() const { return bindings_.size(); }
    void truncate(std::size_t size) { bindings_.resize(size); }
    std::vector<Binding>::const_iterator begin() const { return bindings_.begin(); }
    std::vector<Binding>::const_iterator end() const { return bindings_.end(); }

    const Value* find(std::string_view name) const;
    void assign(std::string_view name, Value value);
    Value get(std::string_view name, const Value& fallback) const;
    double number(std::string_view name, double fallback) const { return get(name, fallback).number(); }
    int integer(std::string_view name, int fallback) const { return get(name, fallback).integer(); }
    std::string text(std::string_view name, const std::string& fallback = "") const {
        return get(name, fallback).text();
    }
    bool isOn(std::string_view name) const { return get(name, 0.0).isTrue(); }

    /// Throws on a name that is not listed, which is most likely misspelt.
    void allowOnly(std::initializer_list<std::string_view> names) const;

private:
    std::vector<Binding> bindings_;
};

}  // namespace bake
