#pragma once

#include <string>

#include <rapidjson/document.h>

namespace common {

/// Reads standard JSON. What cannot be read is logged, and gives the null value.
class JsonParser {
public:
    static rapidjson::Document parseFromString(const std::string& text);
    static rapidjson::Document parseFromFile(const std::string& path);
};

}  // namespace common
