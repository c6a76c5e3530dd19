// In-memory file handles: opening reads the whole file, reads, writes and seeks work on memory, and closing
// a writable handle writes the contents back in one piece through the save area.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LoadSaveFile {
    std::vector<uint8_t> bytes; // the contents, always followed by one zero byte (not part of the size)
    int64_t position = 0;
    bool isText = false;
    std::string fileName; // writable handles only
    bool isWritable = false;
    int64_t Size() const { return static_cast<int64_t>(bytes.size()) - 1; }
};

// Mode letters anywhere in the mode: 't' text, 'r' read, 'w' and '+' writable, 'a' read, writable, at the end.
// Reads come from the program folder first, then the save area. Null for a read of a missing file.
LoadSaveFile* LoadSaveFile_Open(const char* name, const char* mode);
// The same with the save area's copy of the name read first (what game code's files see).
LoadSaveFile* LoadSaveFile_OpenSaveFirst(const char* name, const char* mode);
// A read-only text handle over a copy of the text.
LoadSaveFile* LoadSaveFile_FromText(const char* text);
// Writes a writable handle's contents to its name in the save area, then frees the handle.
void LoadSaveFile_Close(LoadSaveFile* file);
int64_t LoadSaveFile_Tell(const LoadSaveFile* file);
// origin 0 start, 1 current, 2 end; the position stays inside 0..size; another origin changes nothing.
int64_t LoadSaveFile_Seek(LoadSaveFile* file, int64_t offset, int origin);
bool LoadSaveFile_IsEOF(const LoadSaveFile* file);
// At the end, or on a CR or LF byte.
bool LoadSaveFile_IsEOL(const LoadSaveFile* file);
// The byte at the position (0..255) or -1 at the end; the position advances by one either way.
int LoadSaveFile_ReadChar(LoadSaveFile* file);
// Skips white space, then reads a decimal number; returns the bytes the number took (0: none, value 0).
int LoadSaveFile_ReadReal(LoadSaveFile* file, double* value);
size_t LoadSaveFile_Read(void* destination, size_t elementSize, size_t count, LoadSaveFile* file);
size_t LoadSaveFile_Write(const void* data, size_t elementSize, size_t count, LoadSaveFile* file);
// Writes the text with each LF not preceded by CR inside the text turned into CR LF; returns bytes written.
size_t LoadSaveFile_WriteText(LoadSaveFile* file, const char* text);
