/*
 * Remembers between runs what a job read and wrote, in a text file inside the assets folder. The
 * constructor loads that file, isCurrent and record compare and replace entries in memory, and
 * save writes them back. Call keepOnly before save, or dropped jobs would stay in the ledger.
 */
#include "tools/bake/output/Ledger.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "tools/bake/output/Disk.h"

namespace bake {
namespace {

constexpr char ledgerName[] = ".baked";

void writeNames(std::ostream& out, const std::set<std::string>& names) {
    out << ' ' << names.size();
    for (const std::string& name : names) out << ' ' << std::quoted(name);
}

std::set<std::string> readNames(std::istream& in) {
    std::set<std::string> names;
    std::size_t count = 0;
    in >> count;
    // Quoting lets a name hold spaces. A failed read of the count leaves it 0, so the set comes
    // back empty.
    for (std::string name; count > 0 && in >> std::quoted(name); --count) names.insert(name);
    return names;
}

}  // namespace

Ledger::Ledger(std::filesystem::path assets) : assets_(std::move(assets)) {
    std::ifstream in(assets_ / ledgerName);
    Entry entry;
    for (std::string job; in >> std::quoted(job) >> entry.fingerprint;) {
        entry.sources = readNames(in);
        entry.outputs = readNames(in);
        // Kept apart from the entries because record may replace the one that names a file.
        earlierOutputs_.insert(entry.outputs.begin(), entry.outputs.end());
        entries_[job] = entry;
    }
}

// A job without an entry, with another fingerprint or with an output missing from the disk has to
// be made again.
bool Ledger::isCurrent(const std::string& job, const std::string& recipe) {
    if (!entries_.contains(job)) return false;
    const Entry& entry = entries_.at(job);
    const auto exists = [this](const std::string& output) { return std::filesystem::exists(assets_ / output); };
    return entry.fingerprint == fingerprintOf(recipe, entry.sources) &&
           std::all_of(entry.outputs.begin(), entry.outputs.end(), exists);
}

void Ledger::record(const std::string& job, const std::string& recipe, Entry entry) {
    entry.fingerprint = fingerprintOf(recipe, entry.sources);
    entries_[job] = std::move(entry);
}

void Ledger::keepOnly(const std::set<std::string>& jobs) {
    std::erase_if(entries_, [&](const auto& entry) { return !jobs.contains(entry.first); });
    // Works by file, not by job: an output that moved to another job survives, and one that a kept
    // job no longer makes is deleted.
    std::set<std::string> stale = earlierOutputs_;
    for (const auto& [job, entry] : entries_) {
        for (const std::string& output : entry.outputs) stale.erase(output);
    }
    for (const std::string& output : stale) std::filesystem::remove(assets_ / output);
}

void Ledger::save() const {
    std::ostringstream out;
    for (const auto& [job, entry] : entries_) {
        out << std::quoted(job) << ' ' << entry.fingerprint;
        writeNames(out, entry.sources);
        writeNames(out, entry.outputs);
        out << '\n';
    }
    writeFile(assets_ / ledgerName, out.str());
}

std::size_t Ledger::fingerprintOf(const std::string& recipe, const std::set<std::string>& sources) {
    const std::hash<std::string> hash;
    std::string summary = recipe;
    for (const std::string& source : sources) {
        // A source is hashed once per Ledger, and later calls reuse that value. A missing source
        // counts as 0.
        const auto [known, fresh] = sourceHashes_.try_emplace(source);
        if (fresh && std::filesystem::exists(source)) known->second = hash(readFile(source));
        summary += ' ' + std::to_string(known->second);
    }
    return hash(summary);
}

}  // namespace bake
