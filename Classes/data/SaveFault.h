#pragma once

/// Why a write did not reach the disk, in the terms that a player is told.
enum class SaveFault {
    None,
    DiskFull,  ///< no room left for the save
    ReadOnly,  ///< the save or its folder may not be written to
    Moved,     ///< the save file was moved or deleted while the game ran
    Other,
};
