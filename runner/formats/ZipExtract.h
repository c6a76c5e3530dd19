// Unpacking zip archives into the save area.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Entries larger than this are not read.
constexpr uint64_t ZIP_MAX_ENTRY_SIZE = uint64_t(256) << 20;

// Writes every entry of at least one byte to folder + "/" + its name (its name alone for an empty folder)
// through the save-area resolver; an entry whose
// name leaves the folder, or whose size passes the bound, is skipped with a console line. Returns the
// archive's entry count, or 0 (with "Unable to open ... for decompression") when it is not an archive.
int32_t Zip_ExtractAll(const uint8_t* archive, size_t size, const std::string& label, const std::string& folder);
