// Why a data file is no game: the reason that "Unable to find game!!" gives beside the file's name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The reason the data read from `path` (`read` false: nothing could be read) is no game, or "" when it
// is a chunk container at least as long as its header says (the walk judges the rest): not found, a
// folder, unreadable, empty, not a data file, or cut short.
std::string GameFile_Problem(const std::string& path, bool read, const uint8_t* data, size_t size);
