// A digest of a save file's bytes, as the journals keep it and as a copy notes what it saw of its area.
#pragma once
#include <cstddef>
#include <cstdint>

// A digest of the bytes, never 0.
uint64_t SaveFile_Digest(const void* data, size_t size);
// The digest of the open file's bytes, read from its start, where its status gave it `size` bytes: false
// when that is more than `limit` or when the bytes there are not that many (the file changed meanwhile).
bool SaveFile_DigestOpen(int fd, uint64_t size, uint64_t limit, uint64_t* digest);
