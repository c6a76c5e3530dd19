// Files and folders: existence, deletion, renaming and copying in the save area, folders, attributes.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/files/FileSystem.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/saves/FileReplace.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/builtins/FileSlots.h"

namespace {
// The source of a read: the save area's copy of the name, else the program folder's.
bool ReadEither(const char* name, std::vector<uint8_t>* bytes)
{
    if (LoadSave_SaveFileExists(name)) return LoadSave_ReadSaveBytes(name, bytes);
    return LoadSave_ReadBundleBytes(name, bytes);
}
}

FILE_BUILTIN(F_FileExists)
{
    const char* name = Arg_GetString(args, 0);
    Value_SetReal(&result, name && (LoadSave_BundleFileExists(name) || LoadSave_SaveFileExists(name)) ? 1 : 0);
}

FILE_BUILTIN(F_FileDelete)
{
    const char* name = Arg_GetString(args, 0);
    if (name && LoadSave_SaveFileExists(name)) Value_SetReal(&result, LoadSave_DeleteSaveFile(name) ? 1 : 0);
}

FILE_BUILTIN(F_FileRename)
{
    const char* from = Arg_GetString(args, 0);
    const char* to = Arg_GetString(args, 1);
    if (!from || !to || !LoadSave_SaveFileExists(from)) return;
    std::string source = LoadSave_SavePath(from), target = LoadSave_SavePath(to);
    bool done = !source.empty() && !target.empty() && FileReplace_Rename(source, target, g_Files.saveFolder);
    Value_SetReal(&result, done ? 1 : 0);
}

FILE_BUILTIN(F_FileCopy)
{
    Value_SetReal(&result, -1);
    const char* from = Arg_GetString(args, 0);
    const char* to = Arg_GetString(args, 1);
    std::vector<uint8_t> bytes;
    if (!from || !ReadEither(from, &bytes)) {
        Console_Output("Unable to open source file %s\n", from ? from : "");
        return;
    }
    if (!to || !LoadSave_WriteSaveFile(to, bytes.data(), static_cast<int32_t>(bytes.size()))) {
        Console_Output("Unable to open destination file %s\n", to ? to : "");
        return;
    }
    Value_SetReal(&result, 0);
}

FILE_BUILTIN(F_DirectoryExists)
{
    const char* name = Arg_GetString(args, 0);
    bool exists = name && (File_DirectoryExists(LoadSave_SavePath(name, false)) ||
                           File_DirectoryExists(LoadSave_BundlePath(name)));
    Value_SetReal(&result, exists ? 1 : 0);
}

FILE_BUILTIN(F_DirectoryCreate)
{
    const char* name = Arg_GetString(args, 0);
    std::string path = name ? LoadSave_SavePath(name) : std::string();
    // The folders above it are made part by part, never through a link.
    bool made = !path.empty() && FileReplace_MakeFolders(path, g_Files.saveFolder) && File_CreateDirectory(path);
    Value_SetReal(&result, made ? 1 : 0);
}

// Only a folder inside the save area: the resolver refuses the save folder itself and every name outside
// it, and a link is not followed out of it.
FILE_BUILTIN(F_DirectoryDestroy)
{
    const char* name = Arg_GetString(args, 0);
    std::string path = name ? LoadSave_SavePath(name) : std::string();
    struct stat info;
    if (!path.empty() && lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) Directory_Delete(path);
}

FILE_BUILTIN(F_FileAttributes)
{
    const char* name = Arg_GetString(args, 0);
    int attributes = 0;
    if (name) {
        attributes = File_GetAttributes(LoadSave_SavePath(name, false));
        if (attributes == 0) attributes = File_GetAttributes(LoadSave_BundlePath(name));
    }
    Value_SetReal(&result, attributes);
}
