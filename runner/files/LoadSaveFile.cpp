// The in-memory file handles.
#include "runner/files/LoadSaveFile.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"

namespace {
bool Has(const char* mode, char letter) { return strchr(mode, letter) != nullptr; }

// Takes the size of the contents and keeps one zero byte behind them: 5 makes six bytes, and
// Size() gives 5 again.
void Resize(LoadSaveFile* file, int64_t size)
{
    file->bytes.resize(static_cast<size_t>(size) + 1, 0);
    file->bytes.back() = 0;
}
}

namespace {
// A mode with 'w' but neither 'r' nor 'a' starts empty without looking for a file. A writable
// handle is returned even when nothing could be read, so "r+" on a missing name gives an empty
// one.
LoadSaveFile* Open(const char* name, const char* mode, bool saveFirst)
{
    if (!name || !mode) return nullptr;
    bool append = Has(mode, 'a');
    bool writable = Has(mode, 'w') || Has(mode, '+') || append;
    bool wantContents = Has(mode, 'r') || append;
    auto* file = new LoadSaveFile();
    file->isText = Has(mode, 't');
    // The lone zero byte makes Size() 0; with no bytes at all it would be -1.
    file->bytes.assign(1, 0);
    bool read = false;
    if (wantContents) {
        auto readFrom = [&](const std::string& resolved) {
            std::string path = resolved.empty() ? resolved : LoadSave_Locate(resolved);
            return !path.empty() && LoadSave_ReadWholeFile(path, &file->bytes);
        };
        if (saveFirst) read = readFrom(LoadSave_SavePath(name, false));
        if (!read) read = readFrom(LoadSave_BundlePath(name));
        // The second place is tried when the first has no such file or its read fails. Whichever
        // copy was read, closing a writable handle writes to the save area.
        if (!read && !saveFirst) read = readFrom(LoadSave_SavePath(name, false));
        if (read) {
            file->bytes.push_back(0); // the room for it was reserved
            const std::vector<uint8_t>& b = file->bytes;
            // The UTF-8 mark is stepped over, not removed, so it is written back on closing. The
            // size here counts the zero byte: a file of just the mark has 4 > 3 and opens at its
            // end.
            if (file->isText && b.size() > 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) file->position = 3;
        } else {
            // A failed read leaves the vector empty, so the zero byte has to be put back.
            file->bytes.assign(1, 0);
        }
    }
    if (writable) {
        // Only the starting position is at the end: a later seek moves where the next write goes.
        if (read && append) file->position = file->Size();
        file->fileName = name;
        file->isWritable = true;
    } else if (!read) {
        delete file;
        return nullptr;
    }
    return file;
}
}

LoadSaveFile* LoadSaveFile_Open(const char* name, const char* mode) { return Open(name, mode, false); }
LoadSaveFile* LoadSaveFile_OpenSaveFirst(const char* name, const char* mode) { return Open(name, mode, true); }

LoadSaveFile* LoadSaveFile_FromText(const char* text)
{
    auto* file = new LoadSaveFile();
    file->isText = true;
    if (text) file->bytes.assign(text, text + strlen(text));
    file->bytes.push_back(0);
    return file;
}

void LoadSaveFile_Close(LoadSaveFile* file)
{
    if (!file) return;
    // Writes reach the disk only here. A handle opened with "w" and closed at once still asks for
    // an empty file to be written.
    if (file->isWritable && !file->fileName.empty())
        LoadSave_WriteSaveFile(file->fileName.c_str(), file->bytes.data(), static_cast<int32_t>(file->Size()));
    delete file;
}

int64_t LoadSaveFile_Tell(const LoadSaveFile* file) { return file->position; }

int64_t LoadSaveFile_Seek(LoadSaveFile* file, int64_t offset, int origin)
{
    int64_t base;
    switch (origin) {
    case 0: base = 0; break;
    case 1: base = file->position; break;
    case 2: base = file->Size(); break;
    default: return file->position;
    }
    int64_t target = base + offset;
    // With size 10 and position 4, offset 20 from the current position stops at 10, and offset -3
    // from the end gives 7.
    file->position = target < 0 ? 0 : (target > file->Size() ? file->Size() : target);
    return file->position;
}

// The test is >= because LoadSaveFile_ReadChar moves on even at the end and can leave the position
// beyond the size.
bool LoadSaveFile_IsEOF(const LoadSaveFile* file) { return file->position >= file->Size(); }

bool LoadSaveFile_IsEOL(const LoadSaveFile* file)
{
    if (LoadSaveFile_IsEOF(file)) return true;
    uint8_t c = file->bytes[static_cast<size_t>(file->position)];
    return c == 13 || c == 10;
}

int LoadSaveFile_ReadChar(LoadSaveFile* file)
{
    int c = LoadSaveFile_IsEOF(file) ? -1 : file->bytes[static_cast<size_t>(file->position)];
    ++file->position;
    return c;
}

int LoadSaveFile_ReadReal(LoadSaveFile* file, double* value)
{
    *value = 0;
    while (!LoadSaveFile_IsEOF(file) && isspace(file->bytes[static_cast<size_t>(file->position)])) ++file->position;
    if (LoadSaveFile_IsEOF(file)) return 0;
    // The zero byte after the contents ends the conversion.
    const char* start = reinterpret_cast<const char*>(file->bytes.data()) + file->position;
    char* end = nullptr;
    double parsed = strtod(start, &end);
    int consumed = static_cast<int>(end - start);
    if (consumed > 0) *value = parsed;
    // On "  12.5abc" the two spaces are skipped, 4 is returned and the position becomes 6. Skipped
    // white space is not counted, and stays skipped when no number follows.
    file->position += consumed;
    return consumed;
}

size_t LoadSaveFile_Read(void* destination, size_t elementSize, size_t count, LoadSaveFile* file)
{
    if (LoadSaveFile_IsEOF(file)) return 0;
    size_t left = static_cast<size_t>(file->Size() - file->position);
    size_t wanted = elementSize * count;
    // A short read may end inside an element, and the result counts bytes, not elements: 8 wanted
    // with 3 left copies and returns 3.
    size_t n = wanted < left ? wanted : left;
    memcpy(destination, file->bytes.data() + file->position, n);
    file->position += static_cast<int64_t>(n);
    return n;
}

size_t LoadSaveFile_Write(const void* data, size_t elementSize, size_t count, LoadSaveFile* file)
{
    size_t n = elementSize * count;
    if (n == 0) return 0;
    int64_t end = file->position + static_cast<int64_t>(n);
    // The contents grow only when the write passes their end, and are never cut: 2 bytes at
    // position 1 of 6 leave the size at 6, while 4 bytes at position 3 of 5 make it 7.
    if (end > file->Size()) Resize(file, end);
    memcpy(file->bytes.data() + file->position, data, n);
    file->position = end;
    return n;
}

size_t LoadSaveFile_WriteText(LoadSaveFile* file, const char* text)
{
    size_t length = text ? strlen(text) : 0;
    if (length == 0) return 0;
    std::string converted;
    converted.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        // "a\nb\r\n" goes out as "a\r\nb\r\n", 6 bytes for 5. A CR that ended an earlier call is
        // not seen, so a text starting with LF gets its own CR.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) converted += '\r';
        converted += text[i];
    }
    return LoadSaveFile_Write(converted.data(), 1, converted.size(), file);
}
