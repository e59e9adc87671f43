/*
 * Small helpers that convert between numbers and text, split text, reverse bytes and find a button
 * in a list; none keeps any state.
 */
#include "Classes/common/Utility.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <span>
#include <sstream>

std::string intToString(int value) {
    return std::to_string(value);
}

std::string longToString(std::int64_t value) {
    return std::to_string(value);
}

std::string floatToString(float value) {
    std::ostringstream text;
    // The stream's default format turns to an exponent for large values: 1234567 gives
    // "1.23457e+06".
    text << value;
    return text.str();
}

void swapBytes64(std::uint64_t* word) {
    const auto bytes = std::as_writable_bytes(std::span(word, 1));
    // 0x0102030405060708 becomes 0x0807060504030201.
    std::reverse(bytes.begin(), bytes.end());
}

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter) {
    // An empty delimiter is found at every position without moving `start` on, so the loop below
    // would never end.
    if (delimiter.empty()) return {text};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto hit = text.find(delimiter); hit != std::string::npos; hit = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, hit - start));
        start = hit + delimiter.size();
    }
    // The rest after the last delimiter is added even when empty: "a,,b," split at "," gives "a",
    // "", "b" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string> splitWhitespace(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

int stringToInt(const std::string& text) {
    return std::atoi(text.c_str());
}

int indexOfButton(const std::vector<ButtonSprite*>& buttons, const ButtonSprite* button) {
    const auto found = std::find(buttons.begin(), buttons.end(), button);
    return found == buttons.end() ? 0 : static_cast<int>(found - buttons.begin());
}
