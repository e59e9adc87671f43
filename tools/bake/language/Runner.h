#pragma once

#include "tools/bake/language/Expression.h"

namespace bake {

/// Runs the statements that mean the same everywhere (variables, loops and choices) and hands on the rest.
class Runner {
public:
    virtual ~Runner() = default;

protected:
    /// Runs a block whose variables end with it.
    void runScoped(const Block& block);
    /// The same, with further variables.
    void runWith(const Bindings& variables, const Block& block);

    /// Returns false when the statement chose to do nothing, which lets a following `else` run.
    virtual bool perform(const Statement& statement) = 0;
    /// Throws when a variable may not have this name.
    virtual void checkVariable(const std::string&, const Location&) {}

    Environment environment_;

private:
    void run(const Block& block);
    bool dispatch(const Statement& statement);
    void define(const Statement& statement, const std::string& name, Value value);

    void runLet(const Statement& statement);
    void runDefault(const Statement& statement);
    void runSet(const Statement& statement);
    void runTable(const Statement& statement);
    void runFor(const Statement& statement);
    void runEach(const Statement& statement);
};

/// Throws when a loop is so long that it must be a mistake.
int checkedCount(double count);

}  // namespace bake
