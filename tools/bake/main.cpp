/*
 * Turns the command line into a request and carries it out: it brings the assets up to date or,
 * when a contact sheet is named, draws chosen pictures into one PNG. Faults that are thrown join
 * those collected in the report. Errors and then warnings go to standard error, and any error
 * makes the exit status 1.
 */
#include <iostream>
#include <sstream>

#include "BuildSettings.h"
#include "tools/bake/output/Bake.h"
#include "tools/bake/output/ContactSheet.h"
#include "tools/bake/output/Disk.h"

namespace {

constexpr char usage[] = R"(usage: vandrel-bake [--art DIR] [--assets DIR]
       vandrel-bake --contact OUT.png [--zoom N] [--width N] [--background RRGGBB] [--tiles N,N...]
                    [FILE | FOLDER | sheet:NAME | NAME-PATTERN]...)";

struct Request {
    bake::Project project{"art", "build/assets", settings::textureKey};
    std::string contactSheet;
    bake::ContactOptions contact;
};

int wholeNumber(const std::string& text) {
    int number = 0;
    if (!(std::istringstream(text) >> number)) throw std::runtime_error(usage);
    return number;
}

void applyOption(Request& request, const std::string& option, const std::string& value) {
    if (option == "--art") {
        request.project.art = value;
    } else if (option == "--assets") {
        request.project.assets = value;
    } else if (option == "--contact") {
        request.contactSheet = value;
    } else if (option == "--zoom") {
        request.contact.zoom = wholeNumber(value);
    } else if (option == "--width") {
        request.contact.width = wholeNumber(value);
    } else if (option == "--background") {
        request.contact.background = bake::parseColour(value);
    } else if (option == "--tiles") {
        std::istringstream list(value);
        // An empty entry, as in `1,,2`, is no number and ends in the usage message.
        for (std::string tile; std::getline(list, tile, ',');) request.contact.tiles.insert(wholeNumber(tile));
    } else {
        throw std::runtime_error(usage);
    }
}

Request readArguments(const std::vector<std::string>& arguments) {
    Request request;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        if (!word->starts_with("--")) {
            request.contact.patterns.push_back(*word);
            continue;
        }
        // Each option takes exactly one value, so one at the very end is refused before `word[1]`
        // is read.
        if (word + 1 == arguments.end()) throw std::runtime_error(usage);
        applyOption(request, word[0], word[1]);
        // This steps over the value, and the loop then steps over the option.
        ++word;
    }
    // A bake covers the whole project, so patterns make sense only with a contact sheet.
    if (request.contactSheet.empty() && !request.contact.patterns.empty()) throw std::runtime_error(usage);
    return request;
}

void carryOut(Request request, bake::Report& report) {
    if (request.contactSheet.empty()) {
        // The hash of the running program is part of each job's recipe, so a rebuilt baker does
        // not take the old outputs for current.
        request.project.edition = std::to_string(std::hash<std::string>{}(bake::readFile("/proc/self/exe")));
        bake::bakeAssets(request.project, report);
        return;
    }
    // Faults in the sources do not stop the sheet, which shows what could be read, but they still
    // make the exit status 1.
    const bake::Bitmap sheet =
        bake::makeContactSheet(bake::loadLibrary(request.project, report), request.contact, report);
    bake::writeFile(request.contactSheet, engine::encodePng(bake::toImage(sheet)));
}

}  // namespace

int main(int argc, char** argv) {
    bake::Report report;
    try {
        carryOut(readArguments({argv + 1, argv + argc}), report);
    } catch (const std::exception& error) {
        report.errors.insert(error.what());
    }
    for (const std::string& error : report.errors) std::cerr << error << '\n';
    for (const std::string& warning : report.warnings) std::cerr << warning << '\n';
    return report.errors.empty() ? 0 : 1;
}
