// The file family's slots and their reset.
#include "runner/formats/builtins/FileSlots.h"

#include "runner/formats/FormatsState.h"

#include "runner/core/ArgFetch.h"
#include "runner/files/LoadSaveFile.h"
#include "runner/files/saves/SaveGroup.h"

FormatsState g_Formats; // state: Formats_Reset

void LoadSaveFileDrop::operator()(LoadSaveFile* file) const { delete file; }

// Every part owns what it holds: the assignment drops the files unwritten, closes the legacy stream and frees
// the pending saves and loads.
void Formats_Reset() { g_Formats = FormatsState(); }

void BinaryFiles_CloseAll()
{
    for (BinaryFileSlot& slot : g_Formats.binary) {
        LoadSaveFile_Close(slot.file.release());
        slot = BinaryFileSlot();
    }
    SaveGroup_EndStep(); // the run's last writes are whole before the process may end
}

BinaryFileSlot* FileSlots_Binary(int32_t index)
{
    return index >= 1 && index < FILE_SLOT_COUNT ? &g_Formats.binary[index] : nullptr;
}

TextFileSlot* FileSlots_Text(int32_t index)
{
    return index >= 1 && index < FILE_SLOT_COUNT ? &g_Formats.text[index] : nullptr;
}

int32_t FileSlots_FreeBinary()
{
    for (int32_t i = 1; i < FILE_SLOT_COUNT; ++i)
        if (!g_Formats.binary[i].inUse) return i;
    return -1;
}

int32_t FileSlots_FreeText()
{
    for (int32_t i = 1; i < FILE_SLOT_COUNT; ++i)
        if (g_Formats.text[i].state == TEXT_CLOSED) return i;
    return -1;
}

const char* FileArg_String(const ScriptValue* args, int index)
{
    return args[index].Kind() == VALUE_STRING ? Arg_GetString(args, index) : nullptr;
}

void FileResult_String(ScriptValue& result, const std::string& text) { Value_SetString(&result, text.c_str()); }
