// The chunk dispatcher's tag table, the resets before the walk, and the walk itself.
#include "runner/shell/ChunkDispatch.h"

#include "runner/assets/AssetDraw.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/PreciseCollision.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/Sprite.h"
#include "runner/audio/AudioChunks.h"
#include "runner/shell/loop/LoopHooks.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/MemoryManager.h"
#include "runner/instance/Object.h"
#include "runner/instance/ObjectLoad.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/Variables.h"
#include "runner/shell/ChunkWalker.h"
#include "runner/shell/draw/DrawPass.h"
#include "runner/shell/CompiledGameLink.h"
#include "runner/shell/GeneralInfo.h"
#include "runner/shell/Language.h"
#include "runner/shell/OptionsChunk.h"

#include <cstring>

WalkState g_Walk;

namespace {
enum class EntryKind {
    Own,  // read by the dispatcher's own loader; not replaceable
    Seam, // the owning subsystem fills it; unfilled, the chunk is accepted unread
    Skip, // never read by the walk
};

struct ChunkEntry {
    const char tag[5];
    EntryKind kind;
    ChunkLoader builtin; // the table's own loader (Own, or a Seam's loader as built)
    ChunkLoader loader = nullptr;
    ChunkReset reset = nullptr;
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
    g_ErrorDisplay.abortOnEveryError = g_GameOptions.abortOnError != 0;
    return true;
}

bool LoadGlobalInit(const ChunkBody& body)
{
    ChunkReader r(body);
    uint32_t count = r.u32(0);
    if (!r.ok() || !r.fits(4, size_t(count) * 4)) return false;
    g_Walk.globalInitCodes.resize(count);
    for (uint32_t i = 0; i < count; ++i) g_Walk.globalInitCodes[i] = r.i32(4 + 4 * size_t(i));
    return true;
}

bool KeepTexturePages(const ChunkBody& body)
{
    g_Walk.texturePages = body;
    return true;
}

DataChunk ToDataChunk(const ChunkBody& body)
{
    DataChunk chunk;
    chunk.file = body.file;
    chunk.fileSize = body.fileSize;
    chunk.bodyOffset = body.offset;
    chunk.bodySize = body.size;
    chunk.formatVersion = g_General.info.formatVersion;
    return chunk;
}

bool LoadObjects(const ChunkBody& body) { return Object_Load(ToDataChunk(body)); }
bool LoadPaths(const ChunkBody& body) { return Path_Load(ToDataChunk(body)); }
bool LoadScripts(const ChunkBody& body) { return Script_Load(ToDataChunk(body)); }
bool LoadTimeLines(const ChunkBody& body) { return TimeLine_Load(ToDataChunk(body)); }

// The sprite and background layers' hooks for instances and the room draw pass, installed with their tables.
void InstallAssetHooks()
{
    Sprite_InstallInstanceHooks();
    g_DrawPassHooks.spriteExists = Sprite_Exists;
    g_DrawPassHooks.spriteDraw = Sprite_DrawIndexed;
    g_DrawPassHooks.spriteDrawSimple = Sprite_DrawSimpleIndexed;
    g_DrawPassHooks.backgroundExists = Background_Exists;
    g_DrawPassHooks.backgroundDrawTiled = Background_DrawTiledIndexed;
    g_DrawPassHooks.backgroundDrawPart = Background_DrawPartIndexed;
    // Frame-clock animation advances by the sprite's own playback speed.
    g_MainLoopHooks.spriteSpeed = [](int32_t index) {
        const CSprite* sprite = Sprite_Get(index);
        return sprite ? double(sprite->playbackSpeed) : 0.0;
    };
}

bool LoadSprites(const ChunkBody& body)
{
    InstallAssetHooks();
    return Sprite_Load({body.file, body.fileSize, body.offset, body.size, g_General.frameClockOn()});
}

bool LoadBackgrounds(const ChunkBody& body)
{
    InstallAssetHooks();
    return Background_Load({body.file, body.fileSize, body.offset, body.size, g_General.frameClockOn()});
}

// The audio engine takes SOND and AUDO while the options' audio-engine bit is set; the older sound layer
// would take them otherwise (not part of this runner: the chunks are then accepted unread).
AudioChunk ToAudioChunk(const ChunkBody& body) { return {body.file, body.fileSize, body.offset, body.size}; }
bool LoadSounds(const ChunkBody& body) { return !g_GameOptions.newAudio || Audio_Load(ToAudioChunk(body)); }
bool LoadAudio(const ChunkBody& body)
{
    return !g_GameOptions.newAudio || Audio_WAVs(ToAudioChunk(body), body.file, body.fileSize, 0);
}

// Audio loaders pick the audio layer themselves (the options' new-audio flag), so one entry per tag.
ChunkEntry g_table[] = {
    {"GEN8", EntryKind::Own, Runner_LoadGEN8},
    {"GEN7", EntryKind::Own, Runner_LoadGEN7},
    {"GENL", EntryKind::Own, Runner_LoadGEN7},
    {"OPTN", EntryKind::Own, LoadOptions},
    {"LANG", EntryKind::Own, Language_Load},
    {"EXTN", EntryKind::Seam, nullptr},
    {"SOND", EntryKind::Seam, LoadSounds},
    {"AGRP", EntryKind::Seam, nullptr},
    {"AUDO", EntryKind::Seam, LoadAudio},
    {"SPRT", EntryKind::Seam, LoadSprites},
    {"BGND", EntryKind::Seam, LoadBackgrounds},
    {"PATH", EntryKind::Seam, LoadPaths},
    {"SCPT", EntryKind::Seam, LoadScripts},
    {"GLOB", EntryKind::Own, LoadGlobalInit},
    {"SHDR", EntryKind::Seam, nullptr},
    {"FONT", EntryKind::Seam, nullptr},
    {"TMLN", EntryKind::Seam, LoadTimeLines},
    {"OBJT", EntryKind::Seam, LoadObjects},
    {"ROOM", EntryKind::Seam, nullptr},
    {"TPAG", EntryKind::Own, KeepTexturePages},
    {"CODE", EntryKind::Seam, nullptr},
    {"FUNC", EntryKind::Seam, nullptr},
    {"TXTR", EntryKind::Seam, nullptr},
    {"STRG", EntryKind::Skip, nullptr},
    {"VARI", EntryKind::Skip, nullptr},
    {"DAFL", EntryKind::Skip, nullptr},
    {"HELP", EntryKind::Skip, nullptr},
    {"RASP", EntryKind::Skip, nullptr},
    {"PSPS", EntryKind::Skip, nullptr},
    {"STAT", EntryKind::Skip, nullptr},
};

// The asset tables are emptied in this order before every walk.
const char* const kResetOrder[] = {"SOND", "SPRT", "BGND", "PATH", "SCPT", "FONT", "TMLN", "OBJT", "ROOM"};

ChunkEntry* FindEntry(const char* tag)
{
    for (ChunkEntry& e : g_table)
        if (memcmp(e.tag, tag, 4) == 0 && tag[4] == 0) return &e;
    return nullptr;
}

void InstallBuiltinResets()
{
    if (ChunkEntry* sounds = FindEntry("SOND")) sounds->reset = Audio_FreeSounds;
    if (ChunkEntry* sprites = FindEntry("SPRT")) sprites->reset = Sprite_FreeAll;
    if (ChunkEntry* backgrounds = FindEntry("BGND")) backgrounds->reset = Background_DeleteAll;
    if (ChunkEntry* paths = FindEntry("PATH")) paths->reset = Path_Init;
    if (ChunkEntry* scripts = FindEntry("SCPT")) scripts->reset = Script_FreeTable;
    if (ChunkEntry* timelines = FindEntry("TMLN")) timelines->reset = TimeLine_Init;
    if (ChunkEntry* objects = FindEntry("OBJT")) objects->reset = Object_Init;
}

void InstallBuiltinLoaders()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (ChunkEntry& e : g_table) e.loader = e.builtin;
    InstallBuiltinResets();
}

void ResetBeforeWalk()
{
    for (const char* tag : kResetOrder)
        if (ChunkEntry* e = FindEntry(tag); e && e->reset) e->reset();
    Option_SetDefaults();
    g_ErrorDisplay.abortOnEveryError = false;
    Language_Reset();
    g_Walk = WalkState{};
}

// The global object, with room for the larger of the compiled game's global and instance slot counts.
void CreateGlobalObject()
{
    const CompiledGameLink* link = CompiledGame_Link();
    Variable_InitGlobals(link->globalSlotCount, link->instanceSlotCount);
}
}

bool Chunk_SetLoader(const char* tag, ChunkLoader loader, ChunkReset reset)
{
    InstallBuiltinLoaders();
    ChunkEntry* e = tag ? FindEntry(tag) : nullptr;
    if (!e || e->kind != EntryKind::Seam) return false;
    e->loader = loader;
    e->reset = reset;
    return true;
}

void Chunk_ClearLoaders()
{
    for (ChunkEntry& e : g_table) {
        e.loader = e.builtin;
        e.reset = nullptr;
    }
    InstallBuiltinResets();
}

bool Runner_ProcessChunks(const uint8_t* data, size_t size)
{
    InstallBuiltinLoaders();
    Console_Output("initialise everything!\n");
    ResetBeforeWalk();
    CreateGlobalObject();

    bool ok = true;
    ChunkWalkResult walked = Chunk_Walk(data, size, [&](const ChunkBody& body) {
        Console_Output("Process Chunk: %s   %d\n", body.tag, static_cast<int>(body.size));
        ChunkEntry* e = FindEntry(body.tag);
        if (!e) {
            Console_Output("unknown Chunk %s:%d\n", body.tag, static_cast<int32_t>(ChunkReader::Word(body.file + body.offset - 8)));
            ok = false;
            return;
        }
        if (body.size == 0 || e->kind == EntryKind::Skip || !e->loader) return;
        MemoryManager_PushContext(e->tag);
        bool loaded = e->loader(body);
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
    CompiledGame_BindNames();
    return ok;
}
