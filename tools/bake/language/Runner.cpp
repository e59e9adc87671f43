#include "tools/bake/language/Runner.h"

#include <map>

namespace bake {

int checkedCount(double count) {
    constexpr double mostTurns = 100'000;
    if (!(count <= mostTurns)) throw std::runtime_error("this loop is too long");
    return pixelOf(count + 1e-9);
}

void Runner::runScoped(const Block& block) {
    runWith({}, block);
}

void Runner::runWith(const Bindings& variables, const Block& block) {
    const std::size_t outer = environment_.variables.size();
    environment_.variables.bindAll(variables);
    run(block);
    environment_.variables.truncate(outer);
}

void Runner::run(const Block& block) {
    bool settled = true;
    for (const Statement& statement : block) {
        const bool alternative = statement.head == "else" || statement.head == "elif";
        if (!alternative || !settled) settled = blaming(statement.at, [&] { return dispatch(statement); });
    }
}

bool Runner::dispatch(const Statement& statement) {
    static const std::map<std::string, void (Runner::*)(const Statement&)> keywords{
        {"default", &Runner::runDefault}, {"each", &Runner::runEach}, {"for", &Runner::runFor},
        {"let", &Runner::runLet},         {"set", &Runner::runSet},   {"table", &Runner::runTable},
    };
    if (statement.head == "if" || statement.head == "elif" || statement.head == "else") {
        if (statement.arguments.size() > 1) throw std::runtime_error("a condition has no spaces outside brackets");
        const bool chosen = statement.head == "else" || environment_.evaluate(statement.argument(0)).isTrue();
        if (chosen) run(statement.body);
        return chosen;
    }
    const auto keyword = keywords.find(statement.head);
    if (keyword == keywords.end()) return perform(statement);
    (this->*keyword->second)(statement);
    return true;
}

void Runner::define(const Statement& statement, const std::string& name, Value value) {
    checkVariable(name, statement.at);
    environment_.variables.bind(name, std::move(value));
}

void Runner::runLet(const Statement& statement) {
    if (!statement.arguments.empty()) throw std::runtime_error("write name=value, with no spaces outside brackets");
    for (const Setting& setting : statement.settings)
        define(statement, setting.name, environment_.evaluate(setting.text));
    run(statement.body);
}

void Runner::runDefault(const Statement& statement) {
    for (const Setting& setting : statement.settings) {
        if (!environment_.variables.find(setting.name))
            define(statement, setting.name, environment_.evaluate(setting.text));
    }
}

void Runner::runSet(const Statement& statement) {
    for (const Setting& setting : statement.settings) {
        environment_.variables.assign(setting.name, environment_.evaluate(setting.text));
    }
}

void Runner::runTable(const Statement& statement) {
    const int index = environment_.evaluate(statement.argument(0)).integer();
    const Statement& row = statement.body[cycle(index, statement.body.size())];
    if (row.words.size() + 1 != statement.arguments.size())
        throw SourceError(row.at, "this row does not fit its table");
    for (std::size_t i = 0; i < row.words.size(); ++i) {
        blaming(row.at, [&] { define(statement, statement.arguments[i + 1], environment_.evaluate(row.words[i])); });
    }
}

void Runner::runFor(const Statement& statement) {
    checkVariable(statement.argument(0), statement.at);
    const Value range = environment_.evaluate(std::span(statement.arguments).subspan(1));
    const double first = range[0].number(), step = range.size() > 2 ? range[2].number() : 1;
    const int count = checkedCount((range[1].number() - first) / step + 1);
    for (int i = 0; i < count; ++i) {
        Bindings counter;
        counter.bind(statement.argument(0), first + i * step);
        runWith(counter, statement.body);
    }
}

void Runner::runEach(const Statement& statement) {
    const std::vector<std::string>& words = statement.arguments;
    const std::size_t names = std::find(words.begin(), words.end(), "in") - words.begin();
    if (names == 0 || names == words.size() || (words.size() - names - 1) % names != 0) {
        throw std::runtime_error("'each' needs names, 'in' and as many values for each name");
    }
    for (std::size_t next = names + 1; next < words.size();) {
        Bindings values;
        for (std::size_t i = 0; i < names; ++i) {
            checkVariable(words[i], statement.at);
            values.bind(words[i], environment_.evaluate(words[next++]));
        }
        runWith(values, statement.body);
    }
}

}  // namespace bake
