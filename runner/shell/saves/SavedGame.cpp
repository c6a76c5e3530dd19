// Saved games: writing the header, the globals and the running rooms; queueing a load from a file or a
// buffer; applying it at the start of the next step.
#include "runner/shell/saves/SavedGame.h"
#include "runner/graphics/GraphicsState.h"

#include "runner/core/Console.h"
#include "runner/core/GameState.h"
#include "runner/core/SaveStream.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/ShellState.h"
#include "runner/files/LoadSave.h"
#include "runner/shell/draw/GraphicsStartUp.h"
#include "runner/input/VirtualButtons.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <climits>
#include <vector>

namespace {

// Turns the running game into one byte stream and back, in a fixed order: game-wide values, global
// variables, rooms, virtual buttons. The save and load functions mirror each other field by field,
// so a field added on one side needs its partner at the same point on the other. Game_Load and
// Game_LoadFromBuffer only put a buffer index in g_Shell.pass.loadQueue, which holds one load at a
// time; Game_ApplyQueuedLoad later empties the queue and reads the stream. The globals have to be
// read before the rooms, because they bring the index of the room to make current.
const char* CaptionText(const ScriptValue& caption)
{
    const char* text = caption.Kind() == VALUE_STRING ? Value_GetStringText(&caption) : nullptr;
    return text ? text : "";
}

// A saved caption: set only when its text was read.
void ReadCaption(SaveFields& r, ScriptValue* caption)
{
    std::string text;
    if (r.in.ReadString(&text)) Value_SetString(caption, text.c_str());
}

// A negative index means the queued buffer was supplied by the caller and is not ours to delete.
void DeleteMadeBuffer(int32_t made)
{
    if (made >= 0) Buffer_Delete(made);
}
}

void Game_SaveGlobals(SaveWriter& out)
{
    const BuiltinVariableState& s = g_Instance.builtins;
    // Goes first so that a load can turn down a foreign stream before it has changed anything.
    out.WriteI32(SAVED_GAME_MARKER);
    out.WriteI32(s.gameId);
    out.WriteI32(Room_CurrentIndex());
    out.WriteI32(g_Core.pendingRoom);
    out.WriteI32(s.transitionKind);
    out.WriteI32(s.score);
    out.WriteI32(s.showScore);
    out.WriteI32(s.captionInUse);
    // A caption that is not a string is written as empty text, so the field is still there and the
    // later ones keep their position.
    out.WriteString(CaptionText(s.captionScore.value));
    out.WriteI32(s.lives);
    out.WriteI32(s.showLives);
    out.WriteString(CaptionText(s.captionLives.value));
    out.WriteF64(s.health);
    out.WriteI32(s.showHealth);
    out.WriteString(CaptionText(s.captionHealth.value));
    out.WriteI32(s.cursorSprite);
    out.WriteI32(static_cast<int32_t>(g_Shell.globals.stepCounter));
    out.WriteI32(g_Graphics.drawEventsEnabled);
}

bool Game_LoadGlobals(SaveReader& in)
{
    SaveFields r{in};
    if (r.I32() != SAVED_GAME_MARKER || in.Failed()) return false;
    BuiltinVariableState& s = g_Instance.builtins;
    s.gameId = r.I32();
    // Only noted here: the rooms are not read yet, and Game_LoadRooms makes this one current at
    // its end.
    g_Shell.pass.loadedRoomIndex = r.I32();
    g_Core.pendingRoom = r.I32();
    s.transitionKind = r.I32();
    s.score = r.I32();
    s.showScore = r.Flag();
    s.captionInUse = r.Flag();
    ReadCaption(r, &s.captionScore.value);
    s.lives = r.I32();
    s.showLives = r.Flag();
    ReadCaption(r, &s.captionLives.value);
    in.ReadF64(&s.health);
    s.showHealth = r.Flag();
    ReadCaption(r, &s.captionHealth.value);
    s.cursorSprite = r.I32();
    g_Shell.globals.stepCounter = r.I32();
    g_Graphics.drawEventsEnabled = r.Flag();
    // Failure is looked at once, after all fields have been assigned, so a false result does not
    // mean that the old values are still in place.
    return !in.Failed();
}

void Game_SaveRooms(SaveWriter& out)
{
    out.WriteI32(Room_RunningCount());
    out.WriteI32(Room_GetLastInstanceID());
    out.WriteI32(Room_GetLastTileID());
    for (int32_t i = 0; i < Room_RunningCount(); ++i) {
        CRoom* room = Room_Running(i);
        // The flag keeps room indices intact across gaps: with rooms 0 and 2 present and a count
        // of 3, the stream holds 1 and a room, 0, then 1 and a room.
        out.WriteI32(room ? 1 : 0);
        if (room) room->WriteToBuffer(out);
    }
}

bool Game_LoadRooms(SaveReader& in)
{
    // The old instances go before anything is read, so that they do not mix with the loaded ones.
    if (CRoom* current = Room_Current()) {
        current->DeleteAllInstances();
        current->DeleteAllInactive();
    }
    // The object lists and the id hash must be emptied ahead of the room loop, since reading the
    // current room fills them; clearing them later would lose the loaded instances.
    for (int32_t i = 0; i < Object_Count(); ++i)
        if (CObject* object = Object_Get(i)) object->ClearInstanceLists();
    RoomList_ClearIdHash();

    SaveFields r{in};
    int32_t count = r.I32();
    int32_t lastInstance = r.I32();
    int32_t lastTile = r.I32();
    // Tested before the id counters are set and the running rooms are freed.
    if (in.Failed() || count < 0) return false;
    Room_SetLastInstanceID(lastInstance);
    Room_SetLastTileID(lastTile);
    Room_FreeRunning();
    // Entries are added as they are read, so a count larger than the saved game ends at its end.
    for (int32_t i = 0; i < count; ++i) {
        int32_t present = r.I32();
        if (in.Failed()) return false;
        // An absent room still uses up its index, so the rooms after it return to the places they
        // were saved from.
        if (!present) continue;
        auto* room = new CRoom();
        bool read = room->ReadFromBuffer(in, i == g_Shell.pass.loadedRoomIndex);
        // The room is put in the table before the read result is checked, so a half-read one can
        // still be reached and freed from there.
        Room_SetRunning(i, room);
        if (!read) return false;
    }
    CRoom* current = Room_Running(g_Shell.pass.loadedRoomIndex);
    // The current room's instances joined their objects' lists and the id hash as they were read.
    Room_SetCurrent(g_Shell.pass.loadedRoomIndex, current);
    Views_SetupCurrentRoom();
    return true;
}

void Game_WriteSave(SaveWriter& out)
{
    Game_SaveGlobals(out);
    Variable_WriteGlobals(out);
    Game_SaveRooms(out);
    VirtualButtons_Save(out);
}

// Nothing marks where one section ends and the next begins: each reader starts where the last one
// stopped, so the order must match Game_WriteSave and the first failure has to end the load.
bool Game_ReadSave(SaveReader& in)
{
    if (!Game_LoadGlobals(in)) return false;
    if (!Variable_ReadGlobals(in)) return false;
    if (!Game_LoadRooms(in)) return false;
    if (!VirtualButtons_Load(in)) return false;
    return true;
}

void Game_Save(const char* fileName)
{
    if (!fileName) return;
    SaveWriter out;
    Game_WriteSave(out);
    // The size is tested first because the cast to int32_t could not hold a larger one; both that
    // case and a failed write end in the warning.
    if (!(out.Bytes().size() > INT32_MAX || !LoadSave_WriteSaveFile(fileName, out.Bytes().data(), static_cast<int32_t>(out.Bytes().size()))))
        Console_Output("WARNING: Game save failed, %s could not be written\n", fileName);
}

bool Game_SaveToBuffer(int32_t bufferIndex)
{
    IBuffer* buffer = Buffer_Get(bufferIndex);
    if (!buffer) return false;
    SaveWriter out;
    Game_WriteSave(out);
    if (out.Bytes().size() > INT32_MAX) return false;
    int32_t size = static_cast<int32_t>(out.Bytes().size());
    // Counts as saved only when the buffer took every byte; a short write gives false.
    return buffer->WriteRaw(out.Bytes().data(), size, 1) == size;
}

void Game_Load(const char* fileName)
{
    if (!fileName || !*fileName) {
        Console_Output("WARNING: Game load failed, null filename passed\n");
        return;
    }
    // The load already queued wins; a later one is refused until the queue is applied or cleared.
    if (g_Shell.pass.loadQueue.buffer >= 0) {
        Console_Output("WARNING: Load game being ignored due to load game already queued\n");
        return;
    }
    std::vector<uint8_t> bytes;
    if (!LoadSave_ReadSaveBytes(fileName, &bytes) && !LoadSave_ReadBundleBytes(fileName, &bytes)) {
        Console_Output("WARNING: Game load failed, %s not found\n", fileName);
        return;
    }
    if (bytes.size() > INT32_MAX) return;
    int32_t index = Buffer_Create(static_cast<int32_t>(bytes.size()), BUFFER_FIXED, 1);
    IBuffer* buffer = Buffer_Get(index);
    if (!buffer) return;
    if (!bytes.empty()) buffer->CopyIn(bytes.data(), static_cast<int32_t>(bytes.size()), 0, static_cast<int32_t>(bytes.size()), 0);
    // The same index is stored twice: once as the buffer to read and once as the buffer made here,
    // which is deleted after the load.
    g_Shell.pass.loadQueue = {index, index};
}

bool Game_LoadFromBuffer(int32_t bufferIndex)
{
    if (g_Shell.pass.loadQueue.buffer >= 0) {
        Console_Output("WARNING: Load game being ignored due to load game already queued\n");
        return false;
    }
    if (!Buffer_Get(bufferIndex)) {
        Console_Output("WARNING: No buffer available for %d\n", bufferIndex);
        return false;
    }
    // Only the index is kept, so what the buffer holds when the load is applied is what gets read.
    // The -1 marks it as the caller's, to be left alive afterwards.
    g_Shell.pass.loadQueue = {bufferIndex, -1};
    return true;
}

bool Game_ApplyQueuedLoad()
{
    ShellPassState::LoadQueue queued = g_Shell.pass.loadQueue;
    // Emptied before reading, so a bad save is not tried again on the next step and a load queued
    // meanwhile is not wiped out.
    g_Shell.pass.loadQueue = ShellPassState::LoadQueue{};
    if (queued.buffer < 0) return false;
    IBuffer* buffer = Buffer_Get(queued.buffer);
    bool ok = false;
    if (buffer && buffer->data) {
        // Reads from the start of the buffer's data over its full size, wherever the buffer's own
        // position stands.
        SaveReader in(buffer->data, static_cast<size_t>(buffer->size));
        ok = Game_ReadSave(in);
    }
    // Has to wait until the reading is over, because the reader was given the buffer's own memory.
    DeleteMadeBuffer(queued.made);
    return ok;
}

void Game_ClearQueuedLoad()
{
    // The made buffer must go before the queue is reset, as its index is recorded nowhere else
    // here.
    DeleteMadeBuffer(g_Shell.pass.loadQueue.made);
    g_Shell.pass.loadQueue = ShellPassState::LoadQueue{};
}
