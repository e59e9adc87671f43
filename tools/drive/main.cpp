/*
 * Builds one Driver from the command line, then runs each line of standard input as a command on
 * it and prints the reply, until the input ends or an exception gets out.
 */
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "tools/drive/Arguments.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

namespace {

bool readOption(std::string_view name, std::string_view value, Driver::Options& options) {
    if (name == "--seed") return readNumber(value, options.seed);
    if (name == "--clock") return readNumber(value, options.clock);
    if (name == "--save") options.save = value;
    return name == "--save";
}

std::optional<Driver::Options> readOptions(int argc, char** argv) {
    Driver::Options options;
    for (int i = 1; i < argc; i += 2) {
        // Options come in pairs, so a name at the very end has no value: in `--save DIR --seed`, i
        // is 3 and argc is 4.
        if (i + 1 == argc || !readOption(argv[i], argv[i + 1], options)) return std::nullopt;
    }
    return options.save.empty() ? std::nullopt : std::optional(options);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Driver::Options> options = readOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: vandrel-drive --save DIR [--seed N] [--clock UNIX_SECONDS]\n";
        return exitBadUsage;
    }
    try {
        Driver driver(*options);
        // The flush in std::endl lets a program at the other end of a pipe read each reply before
        // it sends the next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << runCommand(driver, line) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "vandrel-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
