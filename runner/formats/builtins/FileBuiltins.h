// The file family's built-ins, one declaration per built-in, registered by InitFileFunctions (shell).
#pragma once
#include "runner/core/BuiltinRegistry.h"

// One signature for declaration and definition: a semicolon after it declares, a body defines.
// Handlers answer through result, so a plain return leaves there whatever was last set.
#define FILE_BUILTIN(name)                                                                                            \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                                  \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc, [[maybe_unused]] ScriptValue* args)

// Binary files.
FILE_BUILTIN(F_FileBinOpen);
// Leaves the slot in mode 1, so a later byte read reports an error and gives 0.
FILE_BUILTIN(F_FileBinRewrite);
FILE_BUILTIN(F_FileBinClose);
FILE_BUILTIN(F_FileBinSeek);
FILE_BUILTIN(F_FileBinSize);
FILE_BUILTIN(F_FileBinPosition);
FILE_BUILTIN(F_FileBinReadByte);
// Keeps the low eight bits, so 256 is written as 0; a slot in mode 0 ignores the call.
FILE_BUILTIN(F_FileBinWriteByte);

// Text files.
FILE_BUILTIN(F_FileTextOpenRead);
FILE_BUILTIN(F_FileTextOpenWrite);
FILE_BUILTIN(F_FileTextOpenAppend);
FILE_BUILTIN(F_FileTextOpenFromString);
FILE_BUILTIN(F_FileTextClose);
FILE_BUILTIN(F_FileTextEof);
FILE_BUILTIN(F_FileTextEoln);
FILE_BUILTIN(F_FileTextReadString);
FILE_BUILTIN(F_FileTextReadln);
FILE_BUILTIN(F_FileTextReadReal);
FILE_BUILTIN(F_FileTextWriteString);
FILE_BUILTIN(F_FileTextWriteReal);
FILE_BUILTIN(F_FileTextWriteln);

// The legacy file.
FILE_BUILTIN(F_FileOpenRead);
FILE_BUILTIN(F_FileOpenWrite);
FILE_BUILTIN(F_FileOpenAppend);
FILE_BUILTIN(F_FileClose);
FILE_BUILTIN(F_FileEof);
FILE_BUILTIN(F_FileReadString);
FILE_BUILTIN(F_FileReadln);
FILE_BUILTIN(F_FileReadReal);
FILE_BUILTIN(F_FileWriteString);
FILE_BUILTIN(F_FileWriteReal);
FILE_BUILTIN(F_FileWriteln);

// Files and folders.
FILE_BUILTIN(F_FileExists);
// Removes the save area's copy only; a program folder file of that name still counts as existing.
FILE_BUILTIN(F_FileDelete);
FILE_BUILTIN(F_FileRename);
// Success is 0 and failure -1, unlike the delete and rename, where success is 1.
FILE_BUILTIN(F_FileCopy);
FILE_BUILTIN(F_DirectoryExists);
FILE_BUILTIN(F_DirectoryCreate);
FILE_BUILTIN(F_DirectoryDestroy);
FILE_BUILTIN(F_FileAttributes);
FILE_BUILTIN(F_FileFindFirst);
// Shares one result list with the first call, so starting another search drops the names left; ""
// marks the end.
FILE_BUILTIN(F_FileFindNext);
FILE_BUILTIN(F_FileFindClose);

// File names.
FILE_BUILTIN(F_FilenameName);
FILE_BUILTIN(F_FilenamePath);
FILE_BUILTIN(F_FilenameDir);
FILE_BUILTIN(F_FilenameDrive);
FILE_BUILTIN(F_FilenameExt);
// For example "a.txt" with ".bak" gives "a.bak", and "a" with "bak" also gives "a.bak".
FILE_BUILTIN(F_FilenameChangeExt);

// INI files.
FILE_BUILTIN(F_IniOpen);
FILE_BUILTIN(F_IniOpenFromString);
FILE_BUILTIN(F_IniClose);
FILE_BUILTIN(F_IniReadString);
FILE_BUILTIN(F_IniReadReal);
FILE_BUILTIN(F_IniWriteString);
FILE_BUILTIN(F_IniWriteReal);
FILE_BUILTIN(F_IniKeyExists);
FILE_BUILTIN(F_IniSectionExists);
FILE_BUILTIN(F_IniKeyDelete);
FILE_BUILTIN(F_IniSectionDelete);

// JSON, CSV and zip.
FILE_BUILTIN(F_JsonEncode);
FILE_BUILTIN(F_JsonDecode);
FILE_BUILTIN(F_LoadCsv);
// The count returned includes skipped and failed entries, so it doesn't tell how many files were
// written.
FILE_BUILTIN(F_ZipUnzip);

