// Whole-file reads and writes, existence tests and deletion on top of the two resolvers.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Blocks are engine allocations the caller frees (MemoryManager_Free): at least one byte, cleared, so an
// empty file reads as a block of size 0. Null when the file cannot be opened or read, and for a file larger
// than a whole read may hold (256 MB; said on the console).
uint8_t* LoadSave_ReadFile(const char* resolvedName, int32_t* size);
uint8_t* LoadSave_ReadBundleFile(const char* name, int32_t* size);
uint8_t* LoadSave_ReadSaveFile(const char* name, int32_t* size);
// The save-resolved path a write of the name would go to; empty when the resolver refuses the name or a
// part of it is longer than the system allows (the file could never be made).
std::string LoadSave_WritablePath(const char* name, bool report = true);
// Writes the bytes to the save-resolved path whole (FileReplace_Write: the old file stays until the new
// one is complete; no link is followed inside the save area). False when refused or failed (and while
// another game holds the save area, SaveArea.h).
bool LoadSave_WriteSaveFile(const char* name, const void* data, int32_t size);
// True while the system gives the game no save area (Files_SetNoArea): a file opened for writing there is
// kept in memory, and its write is dropped, said once, so that the game plays on without saving.
bool LoadSave_NoSaveArea();
bool LoadSave_FileExists(const char* resolvedName);
bool LoadSave_BundleFileExists(const char* name);
bool LoadSave_SaveFileExists(const char* name);
bool LoadSave_DeleteSaveFile(const char* name);
// A C stream on the name as given (no resolution), or null; a writing mode does not follow a link.
FILE* LoadSave_OpenFile(const char* name, const char* mode);
// The whole file of a path as given (no resolution) into a vector of its size; false when it cannot be read
// or is larger than a whole read may hold.
bool LoadSave_ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes);
// The save-area or program-folder file whole into a vector; false when there is none.
bool LoadSave_ReadSaveBytes(const char* name, std::vector<uint8_t>* bytes);
bool LoadSave_ReadBundleBytes(const char* name, std::vector<uint8_t>* bytes);

// The file on disk for a resolved name: the name itself when it exists; inside the program folder, a name
// whose parts differ only in letter case from an existing file's. Empty when nothing is found, and for a
// file of the save area or the program folder that is really somewhere else (reached through a link out of
// its folder).
std::string LoadSave_Locate(const std::string& resolvedName);
