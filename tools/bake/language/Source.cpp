#include "tools/bake/language/Source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

namespace bake {
namespace {

constexpr std::string_view flagMarks = "<>^~=*|%!&?";

/// Settings that may be written without `=1`.
constexpr std::array<std::string_view, 6> switches{"bleed", "flip", "flipy", "layer", "radial", "wrap"};

struct Line {
    int number = 0;
    std::size_t indent = 0;
    std::vector<std::string> words;
};

/// The first of `marks` that is outside brackets and quotes, or the text's length.
std::size_t findOutside(std::string_view text, std::string_view marks) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (quoted) continue;
        if (depth == 0 && marks.find(text[i]) != std::string_view::npos) return i;
        depth += (text[i] == '(' || text[i] == '{') - (text[i] == ')' || text[i] == '}');
    }
    if (depth != 0 || quoted) throw std::runtime_error("a bracket or a quote is not closed");
    return text.size();
}

void appendWords(std::string_view text, std::vector<std::string>& words) {
    while (!text.empty() && text.front() != '#') {
        const std::size_t length = std::max<std::size_t>(1, findOutside(text, " \t\r;:"));
        if (!std::isspace(static_cast<unsigned char>(text.front()))) words.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
}

std::vector<Line> readLines(std::string_view text, const std::string& file) {
    std::vector<Line> lines;
    bool continued = false;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view row = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), row.size() + 1));
        if (!continued) lines.push_back({number, row.find_first_not_of(" \t")});
        std::vector<std::string>& words = lines.back().words;
        blaming({file, number}, [&] { appendWords(row, words); });
        continued = !words.empty() && words.back() == "\\";
        if (continued) words.pop_back();
    }
    std::erase_if(lines, [](const Line& line) { return line.words.empty(); });
    return lines;
}

void sortWord(const std::string& word, Statement& statement) {
    const auto nameEnd =
        std::find_if(word.begin(), word.end(), [](unsigned char c) { return !std::isalnum(c) && c != '.'; });
    const std::string name(word.begin(), nameEnd), rest(nameEnd, word.end());
    if (word.front() == '@') {
        statement.settings.push_back({"at", word.substr(1)});
    } else if (!name.empty() && rest.starts_with('=') && !rest.starts_with("==")) {
        statement.settings.push_back({name, rest.substr(1)});
    } else if (std::find(switches.begin(), switches.end(), word) != switches.end()) {
        statement.settings.push_back({word, "1"});
    } else {
        statement.arguments.push_back(word);
    }
}

/// `block` belongs to the last statement of the line.
Statement makeStatement(const Location& at, std::span<const std::string> words, Block block) {
    const auto colon = std::find(words.begin(), words.end(), ":");
    if (colon == words.begin()) throw SourceError(at, "nothing stands before the colon");
    Statement statement{at, {words.begin(), colon}};
    const std::size_t headLength = findOutside(words.front(), flagMarks);
    statement.head = words.front().substr(0, headLength);
    statement.flags = words.front().substr(headLength);
    std::for_each(words.begin() + 1, colon, [&](const std::string& word) { sortWord(word, statement); });
    if (words.end() - colon > 1) {
        statement.body.push_back(makeStatement(at, {colon + 1, words.end()}, std::move(block)));
    } else {
        statement.body = std::move(block);
    }
    return statement;
}

/// Takes lines from the front for as long as they are indented by at least `indent`.
Block takeBlock(std::span<const Line>& lines, std::size_t indent, const std::string& file) {
    Block block;
    while (!lines.empty() && lines.front().indent >= indent) {
        const Line& line = lines.front();
        lines = lines.subspan(1);
        block.push_back(makeStatement({file, line.number}, line.words, takeBlock(lines, line.indent + 1, file)));
    }
    return block;
}

}  // namespace

const std::string& Statement::argument(std::size_t index) const {
    if (index >= arguments.size()) throw SourceError(at, "'" + head + "' needs more arguments");
    return arguments[index];
}

Block parseSource(std::string_view text, const std::string& file) {
    const std::vector<Line> lines = readLines(text, file);
    std::span<const Line> rest = lines;
    return takeBlock(rest, 0, file);
}

}  // namespace bake
