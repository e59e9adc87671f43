/*
 * Plans a named job for each sheet, loose image, font and particle source, and makes only those
 * that the ledger does not call current. The pictures of all stale jobs are rendered together
 * first, and then the jobs encode and write their files in parallel. Finished jobs are recorded at
 * the end, in one thread. A job's name identifies it in the ledger from run to run.
 */
#include "tools/bake/output/Bake.h"

#include <functional>

#include "tools/bake/output/Disk.h"
#include "tools/bake/output/Formats.h"
#include "tools/bake/output/Ledger.h"
#include "tools/bake/output/Parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The making of one sheet, image or font, or of what one particle source gives.
struct Job {
    // For a sheet these are all its pictures, in the order of the library.
    std::vector<const Picture*> pictures;
    std::function<Files(const Job&, const Renderings&)> make;
    Ledger::Entry entry;
    // Set only after the last file is written, so a job that failed midway is not recorded.
    bool done = false;
};

using Jobs = std::map<std::string, Job>;

void planPicture(Jobs& jobs, const Picture* picture, const Project& project) {
    for (const std::string& sheet : picture->sheets) {
        Job& job = jobs["sheet " + sheet];
        job.pictures.push_back(picture);
        // The project is held by reference and must outlive the jobs. The pictures come from
        // `self`, because more may join the sheet after this is set.
        job.make = [sheet, &project](const Job& self, const Renderings& renderings) {
            return sheetFiles(sheet, self.pictures, renderings, project.key);
        };
    }
    // A frame exists only within its sheets and gets no file of its own.
    if (picture->kind == Picture::Kind::Frame) return;
    Job& job = jobs["file " + picture->name];
    job.pictures.push_back(picture);
    job.make = [picture](const Job& self, const Renderings& renderings) {
        // Two pictures of one name land in the same job. The later one has replaced `make`, so the
        // fault lies at the later one and names the first.
        if (self.pictures.size() > 1) throw SourceError(picture->at, "also made at " + self.pictures[0]->at.text());
        const auto format = picture->kind == Picture::Kind::Font ? fontFiles : looseImageFiles;
        return format(*picture, renderings.at(picture));
    };
}

void planParticles(Jobs& jobs, const fs::path& source) {
    Job job{.entry = {.sources = {source}}};
    if (source.extension() == ".particles") {
        job.make = [source](const Job&, const Renderings&) {
            return particleFiles(parseSource(readFile(source), source));
        };
    } else if (source.extension() == ".pu" || source.extension() == ".material") {
        // These sources are copied unchanged; just the folder depends on the extension.
        const fs::path folder = source.extension() == ".pu" ? "particle3D/scripts" : "particle3D/materials";
        job.make = [source, folder](const Job&, const Renderings&) {
            return Files{{folder / source.filename(), readFile(source)}};
        };
    }
    // Files of other kinds have no `make` and give no job.
    if (job.make) jobs["particles " + source.string()] = job;
}

Jobs plan(const Library& library, const Project& project) {
    Jobs jobs;
    for (const Picture* picture : library.allPictures()) planPicture(jobs, picture, project);
    for (const fs::path& source : filesBelow(project.art)) planParticles(jobs, source);
    return jobs;
}

/// What all jobs depend on. That includes which parts there are, since a picture may ask for one that is optional.
std::string commonRecipe(const Library& library, const Project& project) {
    std::string recipe = project.edition;
    for (std::uint32_t word : project.key) recipe += ' ' + std::to_string(word);
    // The count of namesakes makes a further part of a known name change the recipe too.
    for (const auto& [name, namesakes] : library.parts.all()) recipe += ' ' + name + std::to_string(namesakes.size());
    return recipe;
}

std::string recipeOf(const Job& job, std::string recipe) {
    // Naming the files makes a job stale when a picture joins it, leaves it or moves to another
    // source.
    for (const Picture* picture : job.pictures) recipe += ' ' + picture->at.file;
    return recipe;
}

void carryOut(Job& job, const Renderings& renderings, const Project& project) {
    for (const Picture* picture : job.pictures) {
        const Rendering& rendering = renderings.at(picture);
        // Without tiles for one of its pictures the whole job stays undone, so no sheet is written
        // with a gap in it.
        if (rendering.tiles.empty()) return;
        job.entry.sources.insert(rendering.files.begin(), rendering.files.end());
    }
    // All files are made in memory before the first is written, so a fault in the making leaves
    // the old outputs untouched.
    for (const auto& [path, bytes] : job.make(job, renderings)) {
        writeFile(project.assets / path, bytes);
        job.entry.outputs.insert(path);
    }
    job.done = true;
}

}  // namespace

Library loadLibrary(const Project& project, Report& report) {
    Library library{.fontDirectory = project.assets / "fonts"};
    for (const fs::path& source : filesBelow(project.art)) {
        try {
            // Only faults with a place are collected here. A source that cannot be read at all
            // ends the loading with its exception.
            if (source.extension() == ".art") library.read(readFile(source), source);
        } catch (const SourceError& error) {
            report.errors.insert(error.what());
        }
    }
    return library;
}

std::set<std::string> bakeAssets(const Project& project, Report& report) {
    const Library library = loadLibrary(project, report);
    // Pictures would be missing, and their sheets be made without them or thrown away.
    if (!report.errors.empty()) return {};

    Jobs jobs = plan(library, project);
    const std::string common = commonRecipe(library, project);
    Ledger ledger(project.assets);
    std::set<std::string> names;
    // Pointers into the map stay valid because its entries do not move, and each worker changes
    // only its own job.
    std::vector<Job*> stale;
    std::vector<const Picture*> pictures;
    for (auto& [name, job] : jobs) {
        names.insert(name);
        if (ledger.isCurrent(name, recipeOf(job, common))) continue;
        stale.push_back(&job);
        pictures.insert(pictures.end(), job.pictures.begin(), job.pictures.end());
    }
    const Renderings renderings = render(library, pictures, report);
    forEachInParallel(stale, report, [&](Job* job, Report&) { carryOut(*job, renderings, project); });

    std::set<std::string> written;
    for (const auto& [name, job] : jobs) {
        if (!job.done) continue;
        ledger.record(name, recipeOf(job, common), job.entry);
        written.insert(job.entry.outputs.begin(), job.entry.outputs.end());
    }
    // The names include jobs that were current or have failed, so only those no longer planned are
    // left out.
    ledger.keepOnly(names);
    ledger.save();
    return written;
}

}  // namespace bake
