// Binary files: numbered slots over in-memory files, written back to the save area when closed.
#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveFile.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/FormatsState.h"
#include "runner/formats/builtins/FileSlots.h"

namespace {
// Mode 0 reads (the save area's copy first); 1 starts empty; any other reads what exists and writes.
LoadSaveFile* OpenForMode(const char* name, int32_t mode)
{
    // A file that could never be written back is not opened, unless the game has no save area at all: it
    // plays on without saving then (LoadSave.h).
    if (mode != 0 && LoadSave_WritablePath(name, false).empty() && !LoadSave_NoSaveArea()) return nullptr;
    return LoadSaveFile_OpenSaveFirst(name, mode == 0 ? "rb" : mode == 1 ? "wb" : "rw");
}

BinaryFileSlot* OpenSlot(const ScriptValue* args)
{
    BinaryFileSlot* slot = FileSlots_Binary(Arg_GetInt32(args, 0));
    if (!slot || !slot->inUse || !slot->file) {
        Error_ReportRuntime("File is not opened.", false);
        return nullptr;
    }
    return slot;
}
}

FILE_BUILTIN(F_FileBinOpen)
{
    Value_SetReal(&result, -1);
    const char* name = Arg_GetString(args, 0);
    int32_t mode = Arg_GetInt32(args, 1);
    int32_t index = FileSlots_FreeBinary();
    if (index < 0) {
        Error_ReportRuntime("Cannot open another file (maximum exceeded).", false);
        return;
    }
    BinaryFileSlot& slot = g_Formats.binary[index];
    LoadSaveFile* file = name ? OpenForMode(name, mode) : nullptr;
    if (!file) {
        Console_Output("Error opening binary file %s\n", name ? name : "");
        return;
    }
    slot.inUse = true;
    slot.mode = mode;
    slot.name = name;
    slot.file.reset(file);
    Value_SetReal(&result, index);
}

FILE_BUILTIN(F_FileBinRewrite)
{
    BinaryFileSlot* slot = FileSlots_Binary(Arg_GetInt32(args, 0));
    if (!slot || !slot->inUse) {
        Error_ReportRuntime("Trying to rewrite unopened file.", false);
        return;
    }
    // The file is emptied in memory only: the disk keeps the old contents until the close writes the new
    // ones whole, so a save cut short never leaves an empty file behind.
    if (slot->file && slot->file->isWritable) {
        slot->file->bytes.assign(1, 0);
        slot->file->position = 0;
    } else {
        slot->file.reset(LoadSaveFile_Open(slot->name.c_str(), "wb"));
    }
    slot->mode = 1;
}

FILE_BUILTIN(F_FileBinClose)
{
    BinaryFileSlot* slot = FileSlots_Binary(Arg_GetInt32(args, 0));
    if (!slot || !slot->inUse) {
        Error_ReportRuntime("Trying to close unopened file.", false);
        return;
    }
    LoadSaveFile_Close(slot->file.release());
    *slot = BinaryFileSlot();
}

FILE_BUILTIN(F_FileBinSeek)
{
    if (BinaryFileSlot* slot = OpenSlot(args)) LoadSaveFile_Seek(slot->file.get(), Arg_GetInt64(args, 1), 0);
}

FILE_BUILTIN(F_FileBinSize)
{
    if (BinaryFileSlot* slot = OpenSlot(args)) Value_SetReal(&result, double(slot->file->Size()));
}

FILE_BUILTIN(F_FileBinPosition)
{
    if (BinaryFileSlot* slot = OpenSlot(args)) Value_SetReal(&result, double(LoadSaveFile_Tell(slot->file.get())));
}

FILE_BUILTIN(F_FileBinReadByte)
{
    BinaryFileSlot* slot = OpenSlot(args);
    if (!slot) return;
    int byte = slot->mode == 1 || LoadSaveFile_IsEOF(slot->file.get()) ? -1 : LoadSaveFile_ReadChar(slot->file.get());
    if (byte < 0) {
        Error_ReportRuntime("Error reading byte.", false);
        byte = 0;
    }
    Value_SetReal(&result, byte);
}

FILE_BUILTIN(F_FileBinWriteByte)
{
    BinaryFileSlot* slot = OpenSlot(args);
    if (!slot || slot->mode == 0) return;
    uint8_t byte = static_cast<uint8_t>(Arg_GetInt32(args, 1));
    LoadSaveFile_Write(&byte, 1, 1, slot->file.get());
}
