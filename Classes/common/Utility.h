#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ButtonSprite;

std::string intToString(int value);
std::string longToString(std::int64_t value);

/// Six significant digits, without trailing zeros.
std::string floatToString(float value);

/// Reverses the order of the word's bytes.
void swapBytes64(std::uint64_t* word);

/// One piece more than there are delimiters, empty pieces included. An empty delimiter leaves the text whole.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);

std::vector<std::string> splitWhitespace(const std::string& text);

/// The number that the text starts with, or 0.
int stringToInt(const std::string& text);

/// The button's position in the list. An absent button gives 0, as the first does.
int indexOfButton(const std::vector<ButtonSprite*>& buttons, const ButtonSprite* button);
