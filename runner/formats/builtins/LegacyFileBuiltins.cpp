// The legacy file: one unnumbered text file on a C stream. Reads take the save area's copy of a name, else
// the program folder's; writes go to the save area.
#include <sys/stat.h>

#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/saves/FileReplace.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/FormatsState.h"
#include "runner/formats/builtins/FileSlots.h"

namespace {
constexpr size_t kLineLimit = 1024; // a read returns at most this many bytes

LegacyFile& Legacy() { return g_Formats.legacy; }

// A written file replaces the old one only now, whole.
void CloseLegacy()
{
    Legacy().stream.reset(); // a written stream flushes into the image
    if (Legacy().state == TEXT_WRITE && Legacy().image && Legacy().image->size <= size_t(INT32_MAX))
        LoadSave_WriteSaveFile(Legacy().name.c_str(), Legacy().image->data, int32_t(Legacy().image->size));
    Legacy() = LegacyFile();
}

// The file a read opens: the save area's when it has the name, else the program folder's.
std::string ReadPath(const char* name)
{
    if (LoadSave_SaveFileExists(name)) return LoadSave_SavePath(name, false);
    return LoadSave_Locate(LoadSave_BundlePath(name));
}

// The stream writes into memory; appending starts from the old contents (the save area's copy, else the
// program folder's).
void OpenForWriting(const char* name, bool append, const char* error)
{
    CloseLegacy();
    std::string path = name ? LoadSave_WritablePath(name) : std::string();
    auto image = std::make_unique<LegacyImage>();
    FILE* stream = nullptr;
    if (!path.empty() && FileReplace_MakeFolders(path, g_Files.saveFolder))
        stream = open_memstream(&image->data, &image->size);
    if (!stream) {
        Error_ReportRuntime(error, false);
        return;
    }
    if (append) {
        std::vector<uint8_t> old;
        std::string from = ReadPath(name);
        if (!from.empty() && LoadSave_ReadWholeFile(from, &old) && !old.empty()) fwrite(old.data(), 1, old.size(), stream);
    }
    Legacy().stream.reset(stream);
    Legacy().state = TEXT_WRITE;
    Legacy().name = name;
    Legacy().image = std::move(image);
}

// The stream of the legacy file open for writing, or null with the writes' error.
FILE* WritingStream()
{
    if (Legacy().state == TEXT_WRITE) return Legacy().stream.get();
    Error_ReportRuntime("File not opened for writing.", false);
    return nullptr;
}

// True in the read state; otherwise the row's error.
bool Reading(const char* error)
{
    if (Legacy().state == TEXT_READ) return true;
    Error_ReportRuntime(error, false);
    return false;
}

// The next character with a CR LF pair read as one LF, as a text-mode stream gives it.
int ReadTextChar(FILE* stream)
{
    int c = fgetc(stream);
    if (c != '\r') return c;
    int next = fgetc(stream);
    if (next == '\n') return '\n';
    if (next != EOF) ungetc(next, stream);
    return c;
}

// Up to the line end (kept when `keepLineEnd`) or the end of the stream, within the limit.
std::string ReadLine(FILE* stream, bool keepLineEnd)
{
    std::string text;
    while (stream && text.size() < kLineLimit - 1) {
        int c = ReadTextChar(stream);
        if (c == EOF) break;
        if (c == '\n' || (c == '\r' && !keepLineEnd)) {
            if (keepLineEnd) text += '\n';
            break;
        }
        text += char(c);
    }
    return text;
}
}

FILE_BUILTIN(F_FileOpenRead)
{
    CloseLegacy();
    const char* name = Arg_GetString(args, 0);
    if (!name) return;
    std::string path = ReadPath(name);
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    Legacy().stream.reset(LoadSave_OpenFile(path.c_str(), "rb"));
    Legacy().state = TEXT_READ;
}

FILE_BUILTIN(F_FileOpenWrite) { OpenForWriting(Arg_GetString(args, 0), false, "Error opening file for writing."); }
FILE_BUILTIN(F_FileOpenAppend) { OpenForWriting(Arg_GetString(args, 0), true, "Error opening file for appending."); }
FILE_BUILTIN(F_FileClose) { CloseLegacy(); }

FILE_BUILTIN(F_FileEof)
{
    if (!Reading("File is not opened for reading.")) return;
    FILE* stream = Legacy().stream.get();
    bool atEnd = true;
    if (stream) {
        int c = fgetc(stream);
        atEnd = c == EOF;
        if (!atEnd) ungetc(c, stream);
    }
    Value_SetReal(&result, atEnd ? 1 : 0);
}

FILE_BUILTIN(F_FileReadString)
{
    if (!Reading("File not opened for reading.")) return;
    FileResult_String(result, ReadLine(Legacy().stream.get(), false));
}

FILE_BUILTIN(F_FileReadln)
{
    if (!Reading("File not opened for reading.")) return;
    FileResult_String(result, ReadLine(Legacy().stream.get(), true));
}

FILE_BUILTIN(F_FileReadReal)
{
    if (!Reading("File not opened for reading.")) return;
    double value = 0;
    if (!Legacy().stream || fscanf(Legacy().stream.get(), "%lf", &value) != 1) value = 0;
    Value_SetReal(&result, value);
}

FILE_BUILTIN(F_FileWriteString)
{
    FILE* stream = WritingStream();
    const char* text = Arg_GetString(args, 0);
    if (stream && text) fputs(text, stream);
}

FILE_BUILTIN(F_FileWriteReal)
{
    if (FILE* stream = WritingStream()) fprintf(stream, "%10.4f", Arg_GetReal(args, 0));
}

FILE_BUILTIN(F_FileWriteln)
{
    if (FILE* stream = WritingStream()) fputs("\n", stream);
}
