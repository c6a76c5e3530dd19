// url_open and its forms, os_get_config, and running another game file (qzl_player_*).
#include "runner/shell/builtins/PlatformShellBuiltins.h"

#include <strings.h>

#include <cstring>

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/SystemSupport.h"
#include "runner/gamefile/GameFileState.h"

namespace {
#define SHELL_BUILTIN(name) void name([[maybe_unused]] ScriptValue& result, CInstance*, CInstance*, [[maybe_unused]] int argc, \
                                          [[maybe_unused]] ScriptValue* args)

// The schemes a game may open: web pages and mail. Everything else (file:, javascript:, custom handlers
// of other programs) would let a game's text start programs it does not own.
bool SchemeAllowed(const std::string& url)
{
    size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    for (const char* allowed : {"http", "https", "mailto"})
        if (strcasecmp(scheme.c_str(), allowed) == 0) return true;
    return false;
}

// A text with no colon, or with one as its second character only (a drive letter), names a file. The
// file URL of its save-area copy, else of the program folder's; empty when the resolver refused it.
// False when the file is in neither.
bool LocalFileUrl(const char* name, std::string* url)
{
    std::string path;
    if (LoadSave_SaveFileExists(name)) path = LoadSave_SavePath(name, false);
    else if (LoadSave_BundleFileExists(name)) path = LoadSave_BundlePath(name);
    else return false;
    // The full path begins with its own separator: "file:" and it make "file:/" and the path.
    *url = path.empty() ? "" : "file:" + path;
    return true;
}

void OpenUrlCommon(ScriptValue& result, int argc, ScriptValue* args, bool exactlyOne)
{
    Value_SetReal(&result, 0);
    if (exactlyOne ? argc != 1 : argc < 1) {
        Error_ReportRuntime("Illegal argument count", false);
        return;
    }
    if (args[0].Kind() != VALUE_STRING) {
        Error_ReportRuntime("Illegal argument type", false);
        return;
    }
    const char* text = Arg_GetString(args, 0);
    const char* colon = std::strchr(text, ':');
    if (!colon || colon == text + 1) {
        std::string url;
        if (!LocalFileUrl(text, &url)) {
            Error_ReportRuntime("Protocol missing from URL. Should start with http, https, mailto etc or reference "
                                "a saved or included file.",
                                false);
            return;
        }
        if (!url.empty()) {
            Value_SetReal(&result, OpenURL(url.c_str(), true));
            return;
        }
    }
    if (strncasecmp(text, "file:/", 6) == 0) {
        Error_ReportRuntime("file URI protocol not support.", false);
        return;
    }
    Value_SetReal(&result, OpenURL(text, false));
}

SHELL_BUILTIN(F_OpenURL) { OpenUrlCommon(result, argc, args, true); }
// The target and options of the longer forms are not used.
SHELL_BUILTIN(F_OpenURLExt) { OpenUrlCommon(result, argc, args, false); }

SHELL_BUILTIN(F_GetConfig)
{
    const char* name = g_GameFile.pass.general.info.configName;
    Value_SetString(&result, name ? name : "");
}

// Records a launch request: the game file comes from the program folder only (a game never runs a data
// file that was written into its save area), its save folder lies in the save area.
SHELL_BUILTIN(F_PlayerRun)
{
    const char* game = Arg_GetString(args, 0);
    const char* folder = Arg_GetString(args, 1);
    if (argc < 2 || !game || !folder) return;
    if (!LoadSave_BundleFileExists(game)) {
        Error_ReportRuntime("qzl_player_run: the game file is not in the program folder", false);
        return;
    }
    std::string gamePath = LoadSave_BundlePath(game);
    std::string savePath = LoadSave_SavePath(folder);
    if (gamePath.empty() || savePath.empty()) return;
    g_Process.run.gameToRun = gamePath;
    g_Process.run.requestedSaveFolder = savePath;
    g_Process.run.gameToReturnTo = g_GameFile.paths.dataFilePath;
}
SHELL_BUILTIN(F_PlayerRestarted) { Value_SetReal(&result, Runner_Restarted()); }
SHELL_BUILTIN(F_PlayerLaunchArgs) { Value_SetString(&result, g_Process.options.launchText.c_str()); }

const BuiltinRegistration kShellPlatform[] = {
    {"url_open", F_OpenURL, 1, 0},
    {"Quenzel_OpenURL", F_OpenURL, 1, 0},
    {"url_open_ext", F_OpenURLExt, 2, 0},
    {"Quenzel_OpenURL_ext", F_OpenURLExt, 2, 0},
    {"url_open_full", F_OpenURLExt, 3, 0},
    {"Quenzel_OpenURL_full", F_OpenURLExt, 3, 0},
    {"os_get_config", F_GetConfig, 0, 0},
    {"Quenzel_GetConfig", F_GetConfig, 0, 0},
    {"qzl_player_run", F_PlayerRun, 4, 0},
    {"qzl_player_restarted", F_PlayerRestarted, 0, 0},
    {"qzl_player_launch_args", F_PlayerLaunchArgs, 0, 0},
};
}

std::string OpenURL_FoldSlashes(const char* url)
{
    std::string text = url ? url : "";
    for (char& c : text)
        if (c == '\\') c = '/';
    size_t i = 0;
    while (i + 1 < text.size()) {
        if (text[i] == '/' && text[i + 1] == '/') {
            if (i == 0 || text[i - 1] != ':') {
                text.erase(i, 1); // look again at the same place: a run of slashes becomes one
                continue;
            }
        }
        ++i;
    }
    return text;
}

int OpenURL(const char* url, bool ownFileUrl)
{
    std::string folded = OpenURL_FoldSlashes(url);
    bool allowed = ownFileUrl || SchemeAllowed(folded);
    if (!allowed || !Shell_Open(folded.c_str(), nullptr, nullptr)) {
        Error_ReportRuntime("Could not launch openUrl", false);
        return 1;
    }
    return 0;
}

void InitPlatformShellFunctions() { Code_Function_AddTable(kShellPlatform); }
