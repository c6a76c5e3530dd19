// Room resource built-ins. A setter on an index that names no room does nothing.
#include "runner/shell/builtins/RoomResourceBuiltins.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/shell/room/Room.h"
#include "runner/shell/room/RoomTable.h"

#include <cmath>

#define ROOM_BUILTIN(name)                                                                                \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                     \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc,                               \
              [[maybe_unused]] ScriptValue* args)

namespace {

void Real(ScriptValue& result, double v) { result = Value_MakeReal(v); }
CRoom* RoomArg(ScriptValue* args) { return Room_Data(Arg_GetInt32(args, 0)); }
const char* TextArg(ScriptValue* args, int i)
{
    const char* text = Arg_GetString(args, i);
    return text ? text : "";
}

ROOM_BUILTIN(F_RoomExists) { Real(result, Room_Exists(Arg_GetInt32(args, 0)) ? 1 : 0); }
ROOM_BUILTIN(F_RoomGetName) { Value_SetString(&result, Room_GetName(Arg_GetInt32(args, 0))); }

ROOM_BUILTIN(F_RoomSetWidth)
{
    if (CRoom* r = RoomArg(args)) r->width = Arg_GetInt32(args, 1);
}
ROOM_BUILTIN(F_RoomSetHeight)
{
    if (CRoom* r = RoomArg(args)) r->height = Arg_GetInt32(args, 1);
}
ROOM_BUILTIN(F_RoomSetCaption)
{
    if (CRoom* r = RoomArg(args)) {
        r->caption = TextArg(args, 1);
        r->hasCaption = true;
    }
}
ROOM_BUILTIN(F_RoomSetPersistent)
{
    if (CRoom* r = RoomArg(args)) r->persistent = Arg_GetBool(args, 1);
}
ROOM_BUILTIN(F_RoomSetCode)
{
    if (CRoom* r = RoomArg(args)) r->creationCodeText = TextArg(args, 1);
}
ROOM_BUILTIN(F_RoomSetBackgroundColour)
{
    if (CRoom* r = RoomArg(args)) {
        r->colour = Arg_GetUInt32(args, 1);
        r->showColour = Arg_GetBool(args, 2);
    }
}
ROOM_BUILTIN(F_RoomSetViewEnabled)
{
    if (CRoom* r = RoomArg(args)) r->viewsEnabled = Arg_GetBool(args, 1);
}

ROOM_BUILTIN(F_RoomAdd) { Real(result, Room_Add()); }
ROOM_BUILTIN(F_RoomDuplicate) { Real(result, Room_Duplicate(Arg_GetInt32(args, 0))); }
ROOM_BUILTIN(F_RoomAssign)
{
    if (!Room_Assign(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1))) Error_ReportRuntime("Error assigning a room.", false);
}

ROOM_BUILTIN(F_RoomInstanceAdd)
{
    CRoom* r = RoomArg(args);
    Real(result, r ? r->AddInstanceToTemplate(Arg_GetFloat(args, 1), Arg_GetFloat(args, 2), Arg_GetInt32(args, 3)) : -1);
}

ROOM_BUILTIN(F_RoomInstanceClear)
{
    if (CRoom* r = RoomArg(args)) r->instanceRecords.clear();
}

// room_tile_add (9 arguments) and room_tile_add_ext (12: with scales and an alpha clamped to 0..1).
ROOM_BUILTIN(F_RoomTileAdd)
{
    CRoom* r = RoomArg(args);
    if (!r) return Real(result, -1);
    int32_t background = Arg_GetInt32(args, 1);
    if (!Background_Exists(background)) {
        Error_ReportRuntime("Background does not exist.", false);
        return Real(result, -1);
    }
    float xscale = 1, yscale = 1;
    uint32_t colour = 0xFFFFFFFFu;
    if (argc >= 12) {
        xscale = Arg_GetFloat(args, 9);
        yscale = Arg_GetFloat(args, 10);
        double alpha = Arg_GetReal(args, 11);
        alpha = std::isnan(alpha) || alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
        colour = (uint32_t(int32_t(alpha * 255)) << 24) | 0xFFFFFFu;
    }
    Real(result, r->AddTileToTemplate(background, Arg_GetInt32(args, 2), Arg_GetInt32(args, 3), Arg_GetInt32(args, 4),
                                      Arg_GetInt32(args, 5), Arg_GetFloat(args, 6), Arg_GetFloat(args, 7),
                                      Arg_GetFloat(args, 8), xscale, yscale, colour));
}

ROOM_BUILTIN(F_RoomTileClear)
{
    if (CRoom* r = RoomArg(args)) r->ClearTemplateTiles();
}

const BuiltinRegistration kFunctions[] = {
    {"room_exists", F_RoomExists, 1, 0},
    {"room_name", F_RoomGetName, 1, 0},
    {"room_get_name", F_RoomGetName, 1, 0},
    {"room_set_width", F_RoomSetWidth, 2, 1},
    {"room_set_height", F_RoomSetHeight, 2, 1},
    {"room_set_caption", F_RoomSetCaption, 2, 1},
    {"room_set_persistent", F_RoomSetPersistent, 2, 1},
    {"room_set_code", F_RoomSetCode, 2, 1},
    {"room_set_background_color", F_RoomSetBackgroundColour, 3, 1},
    {"room_set_background_colour", F_RoomSetBackgroundColour, 3, 1},
    {"room_set_view_enabled", F_RoomSetViewEnabled, 2, 1},
    {"room_add", F_RoomAdd, 0, 1},
    {"room_duplicate", F_RoomDuplicate, 1, 1},
    {"room_assign", F_RoomAssign, 2, 1},
    {"room_instance_add", F_RoomInstanceAdd, 4, 1},
    {"room_instance_clear", F_RoomInstanceClear, 1, 1},
    {"room_tile_add", F_RoomTileAdd, 9, 1},
    {"room_tile_add_ext", F_RoomTileAdd, 12, 1},
    {"room_tile_clear", F_RoomTileClear, 1, 1},
};

} // namespace

void InitRoomResourceFunctions() { Code_Function_AddTable(kFunctions); }
