// The game's data file: located, mapped whole into memory, with its options and debug information.
#include "runner/gamefile/GameFile.h"

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/ProcessExit.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/gamefile/ChunkWalker.h"
#include "runner/gamefile/CompiledGameLink.h"
#include "runner/gamefile/GameFileProblem.h"
#include "runner/gamefile/Directories.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/gamefile/GameFileState.h"
#include "runner/dialogs/GameFileChooser.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/FileSystem.h"

#include <cstdio>
#include <cstring>

namespace {
// The end of a game whose data cannot be found: the process, or only the game when another game waits.
const LoadedGameData* GameNotFound()
{
    if (g_Process.returnToCallerGame) {
        g_Core.pendingRoom = ROOM_END_GAME;
        return nullptr;
    }
    Process_Exit(1);
}

// "options.ini" in the data file's folder (always joined with '/'); none without a separator.
void OpenOptionsIni(const std::string& source)
{
    size_t cut = source.rfind('/');
    if (cut == std::string::npos) cut = source.rfind('\\');
    if (cut == std::string::npos) return;
    g_GameFile.loaded.data.optionsIniPath = source.substr(0, cut) + "/options.ini";
    const std::string& path = g_GameFile.loaded.data.optionsIniPath;
    Console_Output("Checking if INIFile %s Exists\n", path.c_str());
    if (!File_Exists(path)) {
        Console_Output("!!!!No INI File %s\n", path.c_str());
        return;
    }
    auto ini = std::make_unique<IniFile>();
    ini->Open(path.c_str(), true);
    // The virtual buttons (section "IO_VIRTUAL_BUTTONS") are read by the input layer from this document.
    Runner_ReadOptionsIni(*ini);
    Runner_SetOptionsIni(std::move(ini));
}

void LoadDebugInfoFile(const std::string& source)
{
    size_t dot = source.rfind('.');
    if (dot == std::string::npos) return;
    g_GameFile.loaded.data.debugInfoPath = source.substr(0, dot) + ".qzdebug";
    if (!File_Exists(g_GameFile.loaded.data.debugInfoPath)) return;
    if (LoadSave_ReadWholeFile(g_GameFile.loaded.data.debugInfoPath, &g_GameFile.loaded.data.debugInfo))
        DebugInfo_Load(g_GameFile.loaded.data.debugInfo.data(), g_GameFile.loaded.data.debugInfo.size());
}
}

bool DebugInfo_Load(const uint8_t* data, size_t size)
{
    g_GameFile.loaded.debugInfo = DebugInfoTables{};
    Chunk_Walk(data, size, [](const ChunkBody& body) {
        Console_Output("Process Chunk: %s   %d\n", body.tag, static_cast<int>(body.size));
        if (body.size < 4) return;
        ChunkBody past = body;
        past.offset += 4;
        past.size -= 4;
        if (memcmp(body.tag, "DBGI", 4) == 0) g_GameFile.loaded.debugInfo.codeObjects = past;
        else if (memcmp(body.tag, "SCPT", 4) == 0) g_GameFile.loaded.debugInfo.scripts = past;
        else if (memcmp(body.tag, "INST", 4) == 0) {
            g_GameFile.loaded.debugInfo.instances = past;
            g_GameFile.loaded.debugInfo.instanceCount = static_cast<int32_t>(ChunkReader::Word(body.data()));
        }
    });
    return true;
}

const LoadedGameData* RunnerLoadGame(CompiledGameLinkFill game)
{
    const std::string& path = g_GameFile.paths.dataFilePath;
    Console_Output("RunnerLoadGame: %s\n", path.empty() ? "(null)" : path.c_str());
    CompiledGame_LinkLoad(game);
    const CompiledGameLink* link = CompiledGame_Link();
    g_GameFile.loaded.data.data = nullptr;
    g_GameFile.loaded.data.size = 0;

    std::string source;
    if (link->data) {
        source = Runner_GetExePath();
    } else {
        if (path.empty()) {
            // Neither named nor beside the runner: the player is asked for one (head-less runs choose none).
            std::optional<std::string> chosen = Runner_ChooseGameFile();
            if (!chosen) {
                const std::string& exe = Runner_GetExePath();
                std::string beside = exe.substr(0, exe.find_last_of('/') + 1) + "data.win";
                Console_Output("No data file: none was named and there is no %s\n", beside.c_str());
                Console_Output("Name one with -game: %s -game path/to/data.win\n", exe.empty() ? "vexa" : exe.c_str());
                return GameNotFound();
            }
            g_GameFile.paths.dataFilePath = *chosen;
            g_GameFile.paths.gameDirectory.clear(); // now the chosen file's folder
        }
        // The program folder first, else the save area.
        Files_SetGameFolder(Runner_GetGameDirectory().c_str());
        source = File_Exists(path) || !LoadSave_SaveFileExists(path.c_str())
                     ? path
                     : LoadSave_Locate(LoadSave_SavePath(path.c_str(), false));
    }
    g_GameFile.loaded.data.source = source;
    Console_Output("RunnerLoadGame() - %s\n", source.c_str());
    g_GameFile.paths.workingDirectory = source.substr(0, source.find_last_of('/') + 1);
    // The file layer reads the game's own files (options.ini first) from here on; a game linked into the
    // executable has the executable's folder as its program folder.
    if (link->data) Files_SetGameFolder(g_GameFile.paths.workingDirectory.c_str());
    Files_SetWorkingDirectory(g_GameFile.paths.workingDirectory.c_str());

    OpenOptionsIni(source);
    // Page textures are made at load, or on first use when this game's "options.ini" asks for it.
    g_TextureSettings.onDemand = Runner_OptionsIni() && g_GameFile.pass.iniSettings.createTexturesOnDemand;
    LoadDebugInfoFile(source);

    Console_Output("Reading File %s\n", source.c_str());
    bool read = false;
    if (link->data) {
        g_GameFile.loaded.data.data = link->data;
        g_GameFile.loaded.data.size = link->dataSize;
        read = true;
    } else {
        MemoryManager_PushContext("WAD file");
        read = g_GameFile.loaded.data.file.Open(source);
        MemoryManager_PopContext();
        if (read)
            Console_Output("Loaded File %s(%d)\n", source.c_str(),
                           static_cast<int>(g_GameFile.loaded.data.file.size()));
        else Console_Output("FAILED to load File %s\n", source.c_str());
        g_GameFile.loaded.data.data = g_GameFile.loaded.data.file.data();
        g_GameFile.loaded.data.size = g_GameFile.loaded.data.file.size();
    }

    // Data that is not a chunk container, or one cut short, is no game either: it is refused like missing
    // data, with the reason beside the name.
    std::string problem = GameFile_Problem(source, read, g_GameFile.loaded.data.data, g_GameFile.loaded.data.size);
    if (problem.empty()) {
        Console_Output("IFF wad found\n");
    } else {
        g_GameFile.loaded.data.file.Close();
        g_GameFile.loaded.data.data = nullptr;
        g_GameFile.loaded.data.size = 0;
        std::string text = "Unable to find game!!: " + path + " (" + problem + ")";
        // The box goes with the window; the console keeps the reason either way (a head-less run's box
        // is the console line itself).
        if (!g_Process.headless) Console_Output("%s\n", text.c_str());
        Error_MessageBox(text.c_str());
        return GameNotFound();
    }
    if (g_GameFile.paths.firstDataPath.empty()) g_GameFile.paths.firstDataPath = path;
    return &g_GameFile.loaded.data;
}

void Runner_FreeGameData()
{
    Texture_ForgetPageImages(); // the pages' textures keep their images in the bytes freed here
    // The mapping, the debug information, the open "options.ini", then the link record.
    g_GameFile.loaded = GameFileLoaded{};
}
