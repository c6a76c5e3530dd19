// The chunk dispatcher: one constant table of tags, each with its loader; the library table empties what they fill.
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/core/CoreState.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/audio/AudioChunks.h"
#include "runner/audio/AudioGroup.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/MemoryManager.h"
#include "runner/gamefile/ChunkWalker.h"
#include "runner/gamefile/CompiledGameLink.h"
#include "runner/gamefile/GameFile.h"
#include "runner/gamefile/GameFileState.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/gamefile/GraphicsChunks.h"
#include "runner/gamefile/Language.h"
#include "runner/gamefile/OptionsChunk.h"
#include "runner/gamefile/ResourceTables.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"
#include "runner/instance/ObjectLoad.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/Variables.h"
#include "runner/rooms/RoomTable.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/services/extensions/ExtensionPackages.h"
#include "runner/shapes/PreciseCollision.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMState.h"

#include <cstring>

namespace {
enum class EntryKind {
    Own,   // read by the dispatcher itself
    Owner, // read by the subsystem that owns the table; no loader yet: the chunk is accepted unread
    Skip,  // never read by the walk
};

struct ChunkEntry {
    const char tag[5];
    EntryKind kind;
    ChunkLoader loader;
};

bool LoadOptions(const ChunkBody& body)
{
    // A flag layout of another version is refused: the options keep their defaults and the walk goes on.
    ChunkReader r(body);
    if (r.i32(0) < 0 && r.u32(4) != 2 && r.ok()) {
        Console_Output("Options chunk of an unknown version ignored\n");
        return true;
    }
    if (!Option_Load(body)) return false;
    g_Core.errorDisplay.abortOnEveryError = g_GameFile.walk.options.abortOnError != 0;
    g_Instance.options.collisionTree = g_GameFile.walk.options.instanceRTree != 0;
    return true;
}

bool LoadGlobalInit(const ChunkBody& body)
{
    ChunkReader r(body);
    uint32_t count = r.u32(0);
    if (!r.ok() || !r.fits(4, size_t(count) * 4)) return false;
    g_GameFile.walk.chunks.globalInitCodes.resize(count);
    for (uint32_t i = 0; i < count; ++i) g_GameFile.walk.chunks.globalInitCodes[i] = r.i32(4 + 4 * size_t(i));
    return true;
}

bool KeepTexturePages(const ChunkBody& body)
{
    g_GameFile.walk.chunks.texturePages = body;
    return true;
}

bool LoadObjects(const ChunkBody& body) { return Object_Load(Chunk_ToDataChunk(body)); }
bool LoadRooms(const ChunkBody& body) { return Room_Load(Chunk_ToDataChunk(body)); }
bool LoadPaths(const ChunkBody& body) { return Path_Load(Chunk_ToDataChunk(body)); }
bool LoadScripts(const ChunkBody& body) { return Script_Load(Chunk_ToDataChunk(body)); }
bool LoadTimeLines(const ChunkBody& body) { return TimeLine_Load(Chunk_ToDataChunk(body)); }

bool LoadSprites(const ChunkBody& body)
{
    return Sprite_Load({body.file, body.fileSize, body.offset, body.size, g_Core.game.frameClockOn});
}

bool LoadBackgrounds(const ChunkBody& body)
{
    return Background_Load({body.file, body.fileSize, body.offset, body.size, g_Core.game.frameClockOn});
}

// The audio engine takes SOND and AUDO while the options' audio-engine bit is set; the older sound layer
// takes them otherwise (AGRP is then left unread).
AudioChunk ToAudioChunk(const ChunkBody& body) { return {body.file, body.fileSize, body.offset, body.size}; }
bool LoadSounds(const ChunkBody& body)
{
    return g_GameFile.walk.options.newAudio ? Audio_Load(ToAudioChunk(body)) : Sound_Init(ToAudioChunk(body));
}
bool LoadAudioGroups(const ChunkBody& body)
{
    return !g_GameFile.walk.options.newAudio || AudioGroup_Load(ToAudioChunk(body));
}
bool LoadAudio(const ChunkBody& body)
{
    if (!g_GameFile.walk.options.newAudio) return Wave_Init(ToAudioChunk(body));
    return Audio_WAVs(ToAudioChunk(body), body.file, body.fileSize, 0);
}

// The code chunk with the string table and the variable chunk that the code pre-pass kept: the variable
// ids are written into the code as soon as it is in.
bool LoadCode(const ChunkBody& body)
{
    const CodePrePass& prePass = g_GameFile.pass.codePrePass;
    if (!VM_LoadCodeChunk(Chunk_ToDataChunk(body)) || !VM_LoadStrings(Chunk_ToDataChunk(prePass.strings))) return false;
    return prePass.variables.size == 0 || VM_LoadVariableChunk(Chunk_ToDataChunk(prePass.variables));
}

bool KeepFunctions(const ChunkBody& body)
{
    g_GameFile.walk.chunks.functions = body;
    return true;
}

// After the walk: the function numbers go into the code, then every code buffer is verified and bound.
bool FinishCode()
{
    if (!g_VM.program.loaded) return true;
    const ChunkBody& functions = g_GameFile.walk.chunks.functions;
    if (functions.size && !VM_LoadFunctionChunk(Chunk_ToDataChunk(functions))) return false;
    const ChunkBody& lines = g_GameFile.loaded.debugInfo.codeObjects;
    if (lines.size && !VM_LoadDebugInfo(lines.file, lines.fileSize, lines.offset, lines.size))
        Console_Output("The debug information does not match the code; it is left out\n");
    return VM_FinishLoad();
}

// A damaged package table is dropped; the walk goes on (the chunk's answer is not a load failure).
bool LoadExtensions(const ChunkBody& body)
{
    if (!Extension_Load(body.file, body.fileSize, body.offset, body.size))
        Console_Output("The extension packages could not be read\n");
    return true;
}

bool LoadShaders(const ChunkBody& body) { return Shader_Load(body.file, body.fileSize, body.offset, body.size); }

bool LoadFonts(const ChunkBody& body)
{
    return Font_Load({body.file, body.fileSize, body.offset, body.size, g_Core.game.frameClockOn});
}

// Audio loaders pick the audio layer themselves (the options' new-audio flag), so one entry per tag.
const ChunkEntry kTable[] = {
    {"GEN8", EntryKind::Own, Runner_LoadGEN8},
    {"GEN7", EntryKind::Own, Runner_LoadGEN7},
    {"GENL", EntryKind::Own, Runner_LoadGEN7},
    {"OPTN", EntryKind::Own, LoadOptions},
    {"LANG", EntryKind::Own, Language_Load},
    {"EXTN", EntryKind::Owner, LoadExtensions},
    {"SOND", EntryKind::Owner, LoadSounds},
    {"AGRP", EntryKind::Owner, LoadAudioGroups},
    {"AUDO", EntryKind::Owner, LoadAudio},
    {"SPRT", EntryKind::Owner, LoadSprites},
    {"BGND", EntryKind::Owner, LoadBackgrounds},
    {"PATH", EntryKind::Owner, LoadPaths},
    {"SCPT", EntryKind::Owner, LoadScripts},
    {"GLOB", EntryKind::Own, LoadGlobalInit},
    {"SHDR", EntryKind::Owner, LoadShaders},
    {"FONT", EntryKind::Owner, LoadFonts},
    {"TMLN", EntryKind::Owner, LoadTimeLines},
    {"OBJT", EntryKind::Owner, LoadObjects},
    {"ROOM", EntryKind::Owner, LoadRooms},
    {"TPAG", EntryKind::Own, KeepTexturePages},
    {"CODE", EntryKind::Owner, LoadCode},
    {"FUNC", EntryKind::Owner, KeepFunctions},
    {"TXTR", EntryKind::Owner, Graphics_LoadTextureChunk},
    {"STRG", EntryKind::Skip, nullptr},
    {"VARI", EntryKind::Skip, nullptr},
    {"DAFL", EntryKind::Skip, nullptr},
    {"HELP", EntryKind::Skip, nullptr},
    {"RASP", EntryKind::Skip, nullptr},
    {"PSPS", EntryKind::Skip, nullptr},
    {"STAT", EntryKind::Skip, nullptr},
};
constexpr size_t kTableSize = sizeof kTable / sizeof kTable[0];

// Tests replace an owner's loader here; empty in a run of the runner.
ChunkLoader g_testLoaders[kTableSize] = {}; // kept: test seam

const ChunkEntry* FindEntry(const char* tag)
{
    for (const ChunkEntry& e : kTable)
        if (memcmp(e.tag, tag, 4) == 0 && tag[4] == 0) return &e;
    return nullptr;
}

ChunkLoader LoaderOf(const ChunkEntry& e)
{
    ChunkLoader test = g_testLoaders[&e - kTable];
    return test ? test : e.loader;
}

// The global object, with room for the larger of the compiled game's global and instance slot counts;
// instances made from now on have the compiled game's instance slot count.
void CreateGlobalObject()
{
    const CompiledGameLink* link = CompiledGame_Link();
    Variable_InitGlobals(link->globalSlotCount, link->instanceSlotCount);
    Instance_SetSlotCount(link->instanceSlotCount);
}
}

void Chunk_ResetWalk()
{
    g_GameFile.walk = GameFileWalkState{WalkState{}, Option_Defaults(g_GameFile.walk.options), LanguageTable{}};
    g_Core.optionConstants.clear();
    g_Core.errorDisplay.abortOnEveryError = false;
}

DataChunk Chunk_ToDataChunk(const ChunkBody& body)
{
    DataChunk chunk;
    chunk.file = body.file;
    chunk.fileSize = body.fileSize;
    chunk.bodyOffset = body.offset;
    chunk.bodySize = body.size;
    chunk.formatVersion = g_GameFile.pass.general.info.formatVersion;
    return chunk;
}

bool Chunk_SetLoaderTestSeam(const char* tag, ChunkLoader loader)
{
    const ChunkEntry* e = tag ? FindEntry(tag) : nullptr;
    if (!e || e->kind != EntryKind::Owner) return false;
    g_testLoaders[e - kTable] = loader;
    return true;
}

void Chunk_ClearLoadersTestSeam()
{
    for (ChunkLoader& loader : g_testLoaders) loader = nullptr;
}

bool Chunk_ProcessAll(const uint8_t* data, size_t size)
{
    CreateGlobalObject();

    bool ok = true;
    ChunkWalkResult walked = Chunk_Walk(data, size, [&](const ChunkBody& body) {
        Console_Output("Process Chunk: %s   %d\n", body.tag, static_cast<int>(body.size));
        const ChunkEntry* e = FindEntry(body.tag);
        if (!e) {
            Console_Output("unknown Chunk %s:%d\n", body.tag, static_cast<int32_t>(ChunkReader::Word(body.file + body.offset - 8)));
            ok = false;
            return;
        }
        ChunkLoader loader = LoaderOf(*e);
        if (body.size == 0 || e->kind == EntryKind::Skip || !loader) return;
        MemoryManager_PushContext(e->tag);
        bool loaded = loader(body);
        MemoryManager_PopContext();
        if (!loaded) {
            Console_Output("Chunk %s failed to load\n", e->tag);
            ok = false;
        }
    });
    if (walked == ChunkWalkResult::NotContainer) {
        Console_Output("The data is not a chunk container of its size\n");
        ok = false;
    } else if (walked == ChunkWalkResult::Truncated) {
        Console_Output("The data ends inside a chunk\n");
        ok = false;
    }
    if (ok && !FinishCode()) {
        Console_Output("The bytecode failed to load\n");
        ok = false;
    }
    CompiledGame_BindNames();
    if (ok && ObjectModel_Active()) Runner_BuildResourceObject();
    return ok;
}
