// The file family's slots: the binary and text file slots and the legacy file, and the shut-down that
// writes the binary files back (the state itself is g_Formats, runner/formats/FormatsState.h).
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runner/core/ScriptValue.h"

struct LoadSaveFile;

// Deletes a slot's file without writing it back (the closes write first, then release it to
// LoadSaveFile_Close).
struct LoadSaveFileDrop {
    void operator()(LoadSaveFile* file) const;
};
using OwnedLoadSaveFile = std::unique_ptr<LoadSaveFile, LoadSaveFileDrop>;

// Closes the legacy file's C stream.
struct FileStreamClose {
    void operator()(FILE* stream) const { fclose(stream); }
};

constexpr int32_t FILE_SLOT_COUNT = 32; // slots 1..31 are handed out

struct BinaryFileSlot {
    bool inUse = false;
    int32_t mode = 0; // 0 read, 1 write, anything else read and write
    std::string name;
    OwnedLoadSaveFile file;
};

enum TextFileState : int32_t { TEXT_CLOSED = 0, TEXT_READ = 1, TEXT_WRITE = 2 };

struct TextFileSlot {
    TextFileState state = TEXT_CLOSED;
    std::string name;
    OwnedLoadSaveFile file;
};

// What the legacy file writes, held in memory until the close writes it whole (open_memstream's buffer).
struct LegacyImage {
    char* data = nullptr;
    size_t size = 0;
    ~LegacyImage() { free(data); }
};

// The one unnumbered file: a C stream; while writing, a stream over `image` that the close writes to `name`
// (the stream comes before the image, so an assignment closes it into the image before the image goes).
struct LegacyFile {
    TextFileState state = TEXT_CLOSED;
    std::unique_ptr<FILE, FileStreamClose> stream;
    std::string name;
    std::unique_ptr<LegacyImage> image;
};

// Shut-down: every binary file still open is closed (a writable one written back) and its slot freed.
void BinaryFiles_CloseAll();

// The slot of a file index when it lies in 1..31, else null.
BinaryFileSlot* FileSlots_Binary(int32_t index);
TextFileSlot* FileSlots_Text(int32_t index);
// The lowest free slot index of 1..31, or -1.
int32_t FileSlots_FreeBinary();
int32_t FileSlots_FreeText();

// The string argument, or null for a value that is not a string.
const char* FileArg_String(const ScriptValue* args, int index);
void FileResult_String(ScriptValue& result, const std::string& text);
