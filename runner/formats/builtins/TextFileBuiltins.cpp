// Text files: numbered slots over in-memory files, read line by line, written back when closed.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/buffer/BufferValue.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveFile.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/FormatsState.h"
#include "runner/formats/builtins/FileSlots.h"

namespace {
// Opens, reads, writes and closes text files that scripts address by slot number. Each open
// function passes OpenInSlot a callable that makes the file, and gets back a slot index or -1.
// Reads and writes then go through SlotIn, which insists on the state set at opening, so a slot
// serves either reading or writing until it is closed. Closing hands the file to
// LoadSaveFile_Close and resets the slot.
constexpr const char* kFailedToOpen = "ERROR!!! :: Failed to open file: %s\n";

// Takes the lowest free slot for a handle that `open` makes; -1 and the error or console line otherwise.
template <typename Open> void OpenInSlot(ScriptValue& result, const char* name, TextFileState state, Open open)
{
    // Set first, so that every early return below leaves -1 as the answer.
    Value_SetReal(&result, -1);
    int32_t index = FileSlots_FreeText();
    if (index < 0) {
        Error_ReportRuntime("Cannot open another file (maximum exceeded).", false);
        return;
    }
    // The callable runs only once a slot is known to be free and the name is not null, so a full
    // table causes no file work, and the callables need no null check of their own.
    LoadSaveFile* file = name ? open(name) : nullptr;
    if (!file) {
        Console_Output(kFailedToOpen, name ? name : "");
        return;
    }
    TextFileSlot& slot = g_Formats.text[index];
    slot.state = state;
    slot.name = name;
    slot.file.reset(file);
    Value_SetReal(&result, index);
}

// A slot open in the other state is refused just like an empty one, with the error text chosen by
// the state that was asked for.
TextFileSlot* SlotIn(const ScriptValue* args, TextFileState state)
{
    TextFileSlot* slot = FileSlots_Text(Arg_GetInt32(args, 0));
    if (slot && slot->state == state && slot->file) return slot;
    Error_ReportRuntime(state == TEXT_READ ? "File is not opened for reading." : "File not opened for writing.", false);
    return nullptr;
}

// A null return makes OpenInSlot print the failure line and answer -1.
LoadSaveFile* OpenForWriting(const char* name, const char* mode)
{
    // With no save area at all the game plays on without saving (LoadSave.h).
    if (!LoadSave_NoSaveArea() && LoadSave_WritablePath(name).empty()) return nullptr;
    return LoadSaveFile_OpenSaveFirst(name, mode);
}
}

FILE_BUILTIN(F_FileTextOpenRead)
{
    OpenInSlot(result, Arg_GetString(args, 0), TEXT_READ, [](const char* name) {
        return LoadSaveFile_OpenSaveFirst(name, "rt");
    });
}

FILE_BUILTIN(F_FileTextOpenWrite)
{
    OpenInSlot(result, Arg_GetString(args, 0), TEXT_WRITE, [](const char* name) { return OpenForWriting(name, "w"); });
}

// A program-folder file is first copied into the save area, then extended there.
FILE_BUILTIN(F_FileTextOpenAppend)
{
    // The copy is made only while the save area lacks the name; otherwise it would overwrite what
    // earlier appends saved there.
    OpenInSlot(result, Arg_GetString(args, 0), TEXT_WRITE, [](const char* name) {
        std::vector<uint8_t> bytes;
        if (!LoadSave_SaveFileExists(name) && LoadSave_ReadBundleBytes(name, &bytes))
            LoadSave_WriteSaveFile(name, bytes.data(), static_cast<int32_t>(bytes.size()));
        return OpenForWriting(name, "a+");
    });
}

FILE_BUILTIN(F_FileTextOpenFromString)
{
    const char* text = FileArg_String(args, 0);
    if (!text) {
        Console_Output("ERROR!!! :: wrong type for filename\n");
        Value_SetReal(&result, -1);
        return;
    }
    // The fixed name only labels the slot and any failure line; the callable ignores it and builds
    // the file from the captured text.
    OpenInSlot(result, "FileFromString", TEXT_READ, [text](const char*) { return LoadSaveFile_FromText(text); });
}

FILE_BUILTIN(F_FileTextClose)
{
    TextFileSlot* slot = FileSlots_Text(Arg_GetInt32(args, 0));
    if (!slot) {
        Error_ReportRuntime("Trying to close text file that has not been opened.", false);
        return;
    }
    // release() gives up ownership before the close, so resetting the slot below does not destroy
    // the file a second time.
    LoadSaveFile_Close(slot->file.release());
    *slot = TextFileSlot();
}

FILE_BUILTIN(F_FileTextEof)
{
    if (TextFileSlot* slot = SlotIn(args, TEXT_READ))
        Value_SetReal(&result, LoadSaveFile_IsEOF(slot->file.get()) ? 1 : 0);
}

FILE_BUILTIN(F_FileTextEoln)
{
    if (TextFileSlot* slot = SlotIn(args, TEXT_READ))
        Value_SetReal(&result, LoadSaveFile_IsEOL(slot->file.get()) ? 1 : 0);
}

// Up to the next CR or LF, which stays unread; bytes of 255 are never part of the text.
FILE_BUILTIN(F_FileTextReadString)
{
    TextFileSlot* slot = SlotIn(args, TEXT_READ);
    if (!slot) return;
    std::string text;
    while (!LoadSaveFile_IsEOF(slot->file.get())) {
        int c = LoadSaveFile_ReadChar(slot->file.get());
        if (c == '\r' || c == '\n') {
            // Steps back one byte from the current position. With "ab\r\ncd" the first call gives
            // "ab" and stops at the CR; further calls give empty text until a readln moves past
            // the line end.
            LoadSaveFile_Seek(slot->file.get(), -1, 1);
            break;
        }
        if (c != 255) text += char(c);
    }
    FileResult_String(result, text);
}

// Up to and including the next LF; at the end an empty text.
FILE_BUILTIN(F_FileTextReadln)
{
    TextFileSlot* slot = SlotIn(args, TEXT_READ);
    if (!slot) return;
    LoadSaveFile* file = slot->file.get();
    // A position past the end is pulled back to the size, so the lengths computed below cannot go
    // negative.
    int64_t start = file->position < file->Size() ? file->position : file->Size();
    const uint8_t* line = file->bytes.data() + start;
    const void* lineFeed = memchr(line, '\n', static_cast<size_t>(file->Size() - start));
    // One past the LF, so the LF belongs to the text. "ab\ncd" gives "ab\n" and moves to 3, then
    // gives "cd" and moves to 5.
    int64_t end = lineFeed ? static_cast<const uint8_t*>(lineFeed) - file->bytes.data() + 1 : file->Size();
    // Straight from the contents into the string (a zero byte ends a text).
    const void* zero = memchr(line, 0, static_cast<size_t>(end - start));
    // A zero byte shortens only the returned text; the position still moves past the whole line.
    // "a", zero, "b", LF returns "a" and advances by 4.
    int64_t length = zero ? static_cast<const uint8_t*>(zero) - line : end - start;
    Buffer_SetStringBytes(&result, line, static_cast<int32_t>(length));
    file->position = end;
}

FILE_BUILTIN(F_FileTextReadReal)
{
    TextFileSlot* slot = SlotIn(args, TEXT_READ);
    if (!slot) return;
    // Starts at 0 so the result is defined even if the reader stores nothing.
    double value = 0;
    LoadSaveFile_ReadReal(slot->file.get(), &value);
    Value_SetReal(&result, value);
}

FILE_BUILTIN(F_FileTextWriteString)
{
    if (TextFileSlot* slot = SlotIn(args, TEXT_WRITE)) LoadSaveFile_WriteText(slot->file.get(), Arg_GetString(args, 1));
}

FILE_BUILTIN(F_FileTextWriteReal)
{
    TextFileSlot* slot = SlotIn(args, TEXT_WRITE);
    if (!slot) return;
    char text[64];
    // "%g" keeps six significant digits: 3.14159265 is written as "3.14159 " and 1234567 as
    // "1.23457e+06 ". The trailing space keeps consecutive numbers apart.
    snprintf(text, sizeof text, "%g ", Arg_GetReal(args, 1));
    LoadSaveFile_WriteText(slot->file.get(), text);
}

FILE_BUILTIN(F_FileTextWriteln)
{
    // The CR LF pair suits both readers: the string read stops before the CR, and the readln that
    // follows takes both bytes and lands on the next line.
    if (TextFileSlot* slot = SlotIn(args, TEXT_WRITE)) LoadSaveFile_WriteText(slot->file.get(), "\r\n");
}
