// The bench's data file: 27 texture pages of 1024 x 1024 PNG, each a 16 x 16 grid of 64 x 64 sprite
// frames (6,912 one-frame sprites), written with the data-file writer (tools/datafile).
#pragma once
#include <cstddef>
#include <string>

namespace dataload {

constexpr int kPages = 27, kSide = 1024, kCell = 64, kPerRow = kSide / kCell;
constexpr int kSprites = kPages * kPerRow * kPerRow;

// Writes the file; false when it cannot be written.
bool WritePageFile(const std::string& path, size_t* fileSize);

} // namespace dataload
