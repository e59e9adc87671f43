#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Files beside the save that start-up cannot use are renamed, never deleted, and the player is told of each. What
/// the player has yet to be told is kept on the disk, so that no kill of the game can lose it.

/// Renames `file` to "<file>.<why>-N" in its directory, under the first N at which neither that name nor any of
/// `companions` appended to it is taken, and moves each companion that the file has, such as its journal, along with
/// it. The new name is noted for the player before anything moves. Returns the new name. Throws
/// `std::filesystem::filesystem_error` when the file cannot be moved.
std::filesystem::path setAside(const std::filesystem::path& file, const std::string& why,
                               const std::vector<std::string>& companions = {});

/// Ends a setting aside that was cut short after the file had moved: a companion that is still there without its file
/// joins the file under its new name.
void finishSettingAside(const std::filesystem::path& file, const std::vector<std::string>& companions);

/// The names of the files set aside in the writable directory that the player has not been told of, oldest first.
/// A name is given only while a file of that name is there.
std::vector<std::string> untoldSetAside();

/// The player has been told of all of them.
void toldSetAside();
