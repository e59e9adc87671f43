// Without libFuzzer, a target reads each file that it is given, and each file in each directory, once. An input
// that takes longer than libFuzzer would wait ends the run.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "engine/files/Files.h"

// The two entry points that libFuzzer itself would call; main() below calls them in the same
// order.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

constexpr unsigned mostSecondsForAnInput = 10;

// A path that is no directory comes back as it is, even if nothing is there, and main() then fails
// to read it. Directory order is unspecified, so the entries are sorted to make runs repeatable.
std::vector<fs::path> inputsIn(const fs::path& place) {
    if (!fs::is_directory(place)) return {place};
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(place)) inputs.push_back(entry.path());
    std::ranges::sort(inputs);
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    // A signal may arrive in the middle of an allocation or a print, so the handler keeps to
    // write() and abort(). The size less one leaves out the closing zero.
    std::signal(SIGALRM, [](int) {
        constexpr char complaint[] = "the input above takes too long\n";
        write(STDERR_FILENO, complaint, sizeof complaint - 1);
        std::abort();
    });
    LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int argument = 1; argument < argc; ++argument) {
        for (const fs::path& input : inputsIn(fs::absolute(argv[argument]))) {
            const std::optional<std::string> bytes = engine::files::read(input);
            if (!bytes) {
                std::fprintf(stderr, "cannot read %s\n", input.c_str());
                return 1;
            }
            // Named before it is run, so that after a crash or the alarm the last line tells which
            // input did it.
            std::fprintf(stderr, "%s\n", input.c_str());
            alarm(mostSecondsForAnInput);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
            // Cancels the alarm, which would otherwise run on while the next file is read.
            alarm(0);
            ++count;
        }
    }
    std::printf("%d inputs read\n", count);
    // A run that found no input counts as failed, so an empty directory cannot pass for success.
    return count > 0 ? 0 : 1;
}
