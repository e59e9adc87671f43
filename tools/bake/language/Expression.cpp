/*
 * Evaluates the expressions of the bake language while reading them, without building a tree.
 * Environment::evaluate first replaces the parts in braces, then a Reader consumes the text from
 * the front: list splits at commas, operation weighs operators by precedence, operand takes a
 * single term. Arithmetic goes through combine, which pairs the members of two lists. Random
 * functions draw from the environment's one sequence, so the order of evaluation affects the
 * results.
 */
#include "tools/bake/language/Expression.h"

#include <cctype>
#include <charconv>
#include <map>

namespace bake {
namespace {

using Arithmetic = double (*)(double, double);

/// Works member by member; a single number goes with every member of a list, and a point with every point.
Value combine(const Value& left, const Value& right, Arithmetic arithmetic) {
    // The shorter side is repeated through cycled: (1, 2, 3, 4) + (10, 20) gives (11, 22, 13, 24),
    // while three numbers with two are refused.
    const auto goesWith = [](const Value& each, const Value& list) {
        return each.size() == 1 || (each.size() == 2 && list.size() % 2 == 0);
    };
    if (left.size() != right.size() && !goesWith(left, right) && !goesWith(right, left)) {
        throw std::runtime_error("'" + left.text() + "' and '" + right.text() + "' differ in length");
    }
    Value result;
    for (int i = 0; i < static_cast<int>(std::max(left.size(), right.size())); ++i) {
        const double number = arithmetic(left.cycled(i).number(), right.cycled(i).number());
        // Catches division by zero, the root of a negative number and overflow in one place, for
        // operators and member functions alike.
        if (!std::isfinite(number)) throw std::runtime_error("the result is not a finite number");
        result.append(number);
    }
    return result;
}

template <Arithmetic arithmetic>
Value memberwise(const Value& left, const Value& right) {
    return combine(left, right, arithmetic);
}

struct Operator {
    std::string_view mark;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

double add(double a, double b) {
    return a + b;
}
double subtract(double a, double b) {
    return a - b;
}
double multiply(double a, double b) {
    return a * b;
}
double divide(double a, double b) {
    return a / b;
}
double modulo(double a, double b) {
    // Takes the sign of b, unlike std::fmod: -1 % 4 is -1 - 4 * floor(-0.25) = 3.
    return a - b * std::floor(a / b);
}
double power(double a, double b) {
    return std::pow(a, b);
}

/// A mark that begins with another comes before it.
constexpr Operator operators[] = {
    {"||", 1, [](const Value& a, const Value& b) { return Value(a.isTrue() || b.isTrue()); }},
    {"&&", 2, [](const Value& a, const Value& b) { return Value(a.isTrue() && b.isTrue()); }},
    {"==", 3, [](const Value& a, const Value& b) { return Value(a == b); }},
    {"!=", 3, [](const Value& a, const Value& b) { return Value(a != b); }},
    {"<=", 3, [](const Value& a, const Value& b) { return Value(a.number() <= b.number()); }},
    {">=", 3, [](const Value& a, const Value& b) { return Value(a.number() >= b.number()); }},
    {"<", 3, [](const Value& a, const Value& b) { return Value(a.number() < b.number()); }},
    {">", 3, [](const Value& a, const Value& b) { return Value(a.number() > b.number()); }},
    {"+", 4, memberwise<add>},
    {"-", 4, memberwise<subtract>},
    {"*", 5, memberwise<multiply>},
    {"/", 5, memberwise<divide>},
    {"%", 5, memberwise<modulo>},
    {"^", 6, memberwise<power>},
};

/// Functions of one number, which also apply to each member of a list.
const std::map<std::string_view, Arithmetic> memberFunctions{
    {"abs", [](double x, double) { return std::abs(x); }},
    {"cos", [](double x, double) { return std::cos(radians(x)); }},
    {"floor", [](double x, double) { return std::floor(x); }},
    {"round", [](double x, double) { return std::floor(x + 0.5); }},
    {"sin", [](double x, double) { return std::sin(radians(x)); }},
    {"sqrt", [](double x, double) { return std::sqrt(x); }},
};

Value joined(std::span<const Value> values) {
    Value list;
    for (const Value& value : values) list.append(value);
    return list;
}

using Arguments = std::span<const Value>;

struct Function {
    std::size_t fewestArguments;
    Value (*apply)(Arguments, Random&);
};

/// With several choices each is taken whole; a single one is a list to choose from.
Value choose(Arguments choices, int index) {
    return choices.size() == 1 ? choices[0].cycled(index) : choices[cycle(index, choices.size())];
}

// Arguments are evaluated before the call, so `if` has worked out both branches, and a rand in the
// unused one still moves the random sequence on. mix(10, 20, 0.25) is 10 + 10 * 0.25 = 12.5.
const std::map<std::string_view, Function> functions{
    {"angle",
     {1,
      [](Arguments a, Random&) { return Value(std::atan2(joined(a).point().y, joined(a).point().x) / radians(1)); }}},
    {"if", {3, [](Arguments a, Random&) { return a[0].isTrue() ? a[1] : a[2]; }}},
    {"max", {2, [](Arguments a, Random&) { return Value(std::max(a[0].number(), a[1].number())); }}},
    {"min", {2, [](Arguments a, Random&) { return Value(std::min(a[0].number(), a[1].number())); }}},
    {"mix",
     {3,
      [](Arguments a, Random&) { return combine(a[0], combine(combine(a[1], a[0], subtract), a[2], multiply), add); }}},
    {"nth", {2, [](Arguments a, Random&) { return choose(a.subspan(1), a[0].integer()); }}},
    {"pick", {1, [](Arguments a, Random& random) { return choose(a, static_cast<int>(random.below(1 << 30))); }}},
    {"polar", {2, [](Arguments a, Random&) { return Value(Point::towards(a[1].number()) * a[0].number()); }}},
    {"rand", {2, [](Arguments a, Random& random) { return Value(random.between(a[0].number(), a[1].number())); }}},
};

/// Evaluates as it reads.
class Reader {
public:
    Reader(std::string_view text, Environment& environment) : whole_(text), rest_(text), environment_(environment) {}

    Value read() {
        Value value = joined(list());
        // operation and list stop at what they do not know, so anything left over, as in "1 2", is
        // an error here. Trailing spaces are gone by then, dropped by sees.
        if (!rest_.empty()) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error("cannot read '" + std::string(whole_) + "'"); }

    // Drops leading spaces even when the mark is not there, so whoever looks at rest_ afterwards
    // finds a character that counts or nothing.
    bool sees(std::string_view mark) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return rest_.starts_with(mark);
    }

    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view mark) { return sees(mark) && !take(mark.size()).empty(); }

    std::vector<Value> list() {
        // At least one value is required, so empty brackets and a trailing comma fail.
        std::vector<Value> values{operation(0)};
        while (accept(",")) values.push_back(operation(0));
        return values;
    }

    std::vector<Value> bracketedList() {
        std::vector<Value> values = list();
        if (!accept(")")) fail();
        return values;
    }

    // Reads on while operators bind tighter than `above`. In 2 + 3 * 4 the right side of + is read
    // with 4 as `above`, takes in the * of 5 and returns 12. An equal precedence ends the right
    // side, so marks group from the left: 7 - 2 - 1 is 4, and 2 ^ 3 ^ 2 is 64.
    Value operation(int above) {
        Value value = operand();
        while (!rest_.empty()) {
            const auto* next = std::find_if(std::begin(operators), std::end(operators),
                                            [this](const Operator& each) { return sees(each.mark); });
            if (next == std::end(operators) || next->precedence <= above) break;
            take(next->mark.size());
            // The right side is read and evaluated in every case, also after || and &&.
            value = next->apply(value, operation(next->precedence));
        }
        return value;
    }

    Value operand() {
        // The sign belongs to the operand alone and so binds tighter than any operator: -2 ^ 2 is
        // 4.
        if (accept("-")) return combine(0.0, operand(), subtract);
        if (accept("!")) return !operand().isTrue();
        if (accept("(")) return joined(bracketedList());
        if (accept("\"")) {
            std::string text(take(rest_.find('"')));
            take(1);
            return text;
        }
        if (rest_.empty()) fail();
        return std::isalpha(static_cast<unsigned char>(rest_.front())) ? named() : number();
    }

    Value number() {
        double number = 0;
        // Words such as inf and nan never come here, as operand sends letters to named. A number
        // too large for a double is an error.
        const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (result.ec != std::errc{}) fail();
        take(result.ptr - rest_.data());
        return number;
    }

    Value named() {
        const auto endsName = [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '_'; };
        const std::string_view name = take(std::find_if(rest_.begin(), rest_.end(), endsName) - rest_.begin());
        // What a name means is settled in this order: a call if a bracket follows, a variable of
        // the whole name, a member of a point, a plain word. So spot.y is member 1 of spot unless
        // a variable spot.y exists.
        if (accept("(")) return call(name, bracketedList());
        if (const Value* value = environment_.variables.find(name)) return *value;
        if (name.ends_with(".x") || name.ends_with(".y")) {
            const Value* point = environment_.variables.find(name.substr(0, name.size() - 2));
            if (point) return (*point)[name.back() - 'x'];
        }
        return std::string(name);
    }

    Value call(std::string_view name, Arguments arguments) {
        // The 0.0 only fills the unused second parameter. Several arguments are joined first, so
        // abs(-1, 2) gives (1, 2).
        if (memberFunctions.contains(name)) return combine(joined(arguments), 0.0, memberFunctions.at(name));
        const auto function = functions.find(name);
        if (function == functions.end()) throw std::runtime_error("there is no function '" + std::string(name) + "'");
        if (arguments.size() < function->second.fewestArguments) {
            throw std::runtime_error("'" + std::string(name) + "' needs more arguments");
        }
        return function->second.apply(arguments, environment_.random);
    }

    std::string_view whole_;
    std::string_view rest_;
    Environment& environment_;
};

}  // namespace

Value Environment::evaluate(std::string_view expression) {
    // Reader keeps only a view; the string from interpolate lives until read has returned. With a
    // = oak, {a}leaf is read as oakleaf.
    return Reader(interpolate(expression), *this).read();
}

Value Environment::evaluate(std::span<const std::string> expressions) {
    Value list;
    for (const std::string& expression : expressions) list.append(evaluate(expression));
    return list;
}

Bindings Environment::evaluate(const std::vector<Setting>& settings) {
    Bindings values;
    // Values go into a separate Bindings, so a setting cannot see those before it in the same
    // statement.
    for (const Setting& setting : settings) values.bind(setting.name, evaluate(setting.text));
    return values;
}

std::string Environment::interpolate(std::string_view text) {
    std::string result;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        // Braces do not nest, since the first closing one ends the expression. An open brace
        // without an end stays in the text, and inserted values are not searched again.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        result.append(text.substr(0, open))
            .append(Reader(text.substr(open + 1, close - open - 1), *this).read().text());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace bake
