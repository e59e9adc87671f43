#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace bake {

/// What earlier runs made and from which sources, so that a run can leave alone what has not changed.
class Ledger {
public:
    struct Entry {
        std::size_t fingerprint = 0;
        std::set<std::string> sources;
        std::set<std::string> outputs;
    };

    explicit Ledger(std::filesystem::path assets);

    /// `recipe` is everything that the job depends on apart from the contents of its sources.
    bool isCurrent(const std::string& job, const std::string& recipe);
    void record(const std::string& job, const std::string& recipe, Entry entry);
    /// Deletes the outputs of all other jobs.
    void keepOnly(const std::set<std::string>& jobs);
    void save() const;

private:
    std::size_t fingerprintOf(const std::string& recipe, const std::set<std::string>& sources);

    std::filesystem::path assets_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> earlierOutputs_;
    std::map<std::string, std::size_t> sourceHashes_;
};

}  // namespace bake
