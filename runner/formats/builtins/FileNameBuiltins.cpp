// File names split as text; filename_path and filename_dir fall back to the folder a bare name is read from.
#include <string>

#include "runner/core/RuntimeError.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/FileSystem.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/builtins/FileSlots.h"

namespace {
// The folder part of a full path of the system (a resolved name: '/' alone separates).
std::string SystemFolderOf(const std::string& path)
{
    size_t cut = path.find_last_of('/');
    return cut == std::string::npos || cut == 0 ? std::string() : path.substr(0, cut);
}

// The folder part of a name; for a bare name, that of the full path it is read from (empty when none).
std::string FolderOf(const std::string& name)
{
    std::string folder = File_ExtractDir(name);
    if (!folder.empty()) return folder;
    if (LoadSave_SaveFileExists(name.c_str())) return SystemFolderOf(LoadSave_SavePath(name.c_str(), false));
    if (LoadSave_BundleFileExists(name.c_str())) return SystemFolderOf(LoadSave_BundlePath(name.c_str()));
    return "";
}

// Applies the split to a string argument; other values give the empty text.
template <typename Split> void SplitName(ScriptValue& result, const ScriptValue* args, Split split)
{
    const char* name = FileArg_String(args, 0);
    FileResult_String(result, name ? split(std::string(name)) : std::string());
}

bool HasDrive(const std::string& name) { return name.size() >= 2 && name[1] == ':'; }
}

FILE_BUILTIN(F_FilenameName) { SplitName(result, args, File_ExtractName); }
FILE_BUILTIN(F_FilenameExt) { SplitName(result, args, File_ExtractExt); }
FILE_BUILTIN(F_FilenameDrive)
{
    SplitName(result, args, [](const std::string& name) { return HasDrive(name) ? name.substr(0, 2) : std::string(); });
}

FILE_BUILTIN(F_FilenamePath)
{
    const char* name = FileArg_String(args, 0);
    if (!name) return Code_RuntimeError("null string passed to filename_path");
    std::string folder = FolderOf(name);
    FileResult_String(result, folder.empty() ? folder : folder + "\\");
}

FILE_BUILTIN(F_FilenameDir)
{
    const char* name = FileArg_String(args, 0);
    if (!name) return Code_RuntimeError("null string passed to filename_dir");
    std::string folder = FolderOf(name);
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    FileResult_String(result, folder);
}

// The name up to its last dot and the extension as given; a name without a dot gains the dot it lacks.
FILE_BUILTIN(F_FilenameChangeExt)
{
    const char* name = FileArg_String(args, 0);
    const char* ext = FileArg_String(args, 1);
    if (!name) return FileResult_String(result, "");
    std::string base = name, extension = ext ? ext : "";
    size_t dot = base.rfind('.');
    if (dot != std::string::npos) return FileResult_String(result, base.substr(0, dot) + extension);
    bool addDot = !extension.empty() && extension[0] != '.';
    FileResult_String(result, base + (addDot ? "." : "") + extension);
}
