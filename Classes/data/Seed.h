#pragma once

#include <string>
#include <vector>

/// The statements that bring the save's content from the version before up to `version`; for version 1, from empty
/// tables. Players have saves of every released version, so a change of content takes a new one.
std::vector<std::string> contentOfVersion(int version);
