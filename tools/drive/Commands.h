#pragma once

#include <string>

class Driver;

/// Carries out one line of the driver's language, and gives the answer: one line of JSON, without its line feed.
std::string runCommand(Driver& driver, const std::string& line);
