// Room resource built-ins. A setter on an index that names no room does nothing.
#include "runner/shell/builtins/RoomResourceBuiltins.h"
#include "runner/shell/builtins/AssetNames.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/assets/FontTable.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Constants.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/Object.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/assets/SpriteTable.h"
#include "runner/core/ScriptValue.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <cmath>

// Gives the handlers below the one signature the registration tables need, with unused parameters
// marked so they raise no warnings. A handler takes the room number from argument 0, looks the
// room up through RoomArg and edits the CRoom in place, or passes the number on to the room table.
// Handlers that answer a number do so through Real, mostly with -1 for a room that is not there.
// InitRoomResourceFunctions hands the tables at the end to the registry, and until then no script
// name leads here.
#define ROOM_BUILTIN(name)                                                                                \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                     \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc,                               \
              [[maybe_unused]] ScriptValue* args)

namespace {

// Returns void, so a handler can answer and leave in one statement, as in "return Real(result,
// -1)".
void Real(ScriptValue& result, double v) { result = Value_MakeReal(v); }
// Null when argument 0 names no room. Callers must test the pointer before use, and that test is
// what makes a setter on a bad index do nothing.
CRoom* RoomArg(ScriptValue* args) { return Room_Data(Arg_GetInt32(args, 0)); }
// Replaces a null text with the empty one, so the caption and the creation code are never assigned
// from a null pointer.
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
        // Set even when the text is empty, so a caption deliberately set to nothing still counts
        // as a caption.
        r->hasCaption = true;
    }
}
ROOM_BUILTIN(F_RoomSetPersistent)
{
    if (CRoom* r = RoomArg(args)) r->persistent = Arg_GetBool(args, 1);
}
ROOM_BUILTIN(F_RoomSetCode)
{
    // Only the text is stored here; nothing is compiled or run by this call.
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

// room_set_background (room, slot, visible, foreground, background, x, y, tile x, tile y, speed x, speed y,
// alpha): slots 0..7, scales back to 1.
ROOM_BUILTIN(F_RoomSetBackground)
{
    CRoom* r = RoomArg(args);
    int32_t slot = Arg_GetInt32(args, 1);
    // The slot is checked before the reference below is formed, since -1 or 8 would reach outside
    // the array. A bad slot is ignored in silence, like a bad room.
    if (!r || slot < 0 || slot >= ROOM_SLOT_COUNT) return;
    RoomBackgroundSlot& b = r->backgrounds[slot];
    b.visible = Arg_GetBool(args, 2);
    b.foreground = Arg_GetBool(args, 3);
    b.index = Arg_GetInt32(args, 4);
    b.x = Arg_GetFloat(args, 5);
    b.y = Arg_GetFloat(args, 6);
    b.htiled = Arg_GetBool(args, 7);
    b.vtiled = Arg_GetBool(args, 8);
    b.hspeed = Arg_GetFloat(args, 9);
    b.vspeed = Arg_GetFloat(args, 10);
    b.alpha = Arg_GetFloat(args, 11);
    // No argument carries a scale, so a scale the slot had before would otherwise carry over to
    // the new background.
    b.xscale = b.yscale = 1;
}

// room_set_view (room, view, visible, view x, y, w, h, port x, y, w, h, border x, y, speed x, y, object):
// views 0..7, the view rectangle as reals and the rest as integers.
ROOM_BUILTIN(F_RoomSetView)
{
    CRoom* r = RoomArg(args);
    int32_t view = Arg_GetInt32(args, 1);
    // The same guard as for background slots: both arrays are indexed below ROOM_SLOT_COUNT, and
    // nothing is written unless room and view are both valid.
    if (!r || view < 0 || view >= ROOM_SLOT_COUNT) return;
    RoomView& v = r->views[view];
    v.visible = Arg_GetBool(args, 2);
    v.xview = Arg_GetFloat(args, 3);
    v.yview = Arg_GetFloat(args, 4);
    v.wview = Arg_GetFloat(args, 5);
    v.hview = Arg_GetFloat(args, 6);
    v.xport = Arg_GetInt32(args, 7);
    v.yport = Arg_GetInt32(args, 8);
    v.wport = Arg_GetInt32(args, 9);
    v.hport = Arg_GetInt32(args, 10);
    v.hborder = Arg_GetInt32(args, 11);
    v.vborder = Arg_GetInt32(args, 12);
    v.hspeed = Arg_GetInt32(args, 13);
    v.vspeed = Arg_GetInt32(args, 14);
    v.object = Arg_GetInt32(args, 15);
}

// asset_get_index: the asset or constant of that name, -1 when none.
ROOM_BUILTIN(F_AssetGetIndex)
{
    // Starts as undefined so that Value_Free below has a valid value to work on even when the name
    // was null and the lookup never ran.
    ScriptValue found = Value_MakeUndefined();
    const char* name = Arg_GetString(args, 0);
    // Only a number counts as an index. A name that resolves to another kind of value falls
    // through, is freed and answers -1; a real holds nothing to free, so the early return can skip
    // that step.
    if (name && Runner_ResolveAssetName(name, &found) && found.Kind() == VALUE_REAL) return Real(result, found.real);
    Value_Free(&found);
    Real(result, -1);
}

// asset_get_type: the kind of the first table holding the name, in a fixed order (sounds and shaders have
// no table in this runner).
ROOM_BUILTIN(F_AssetGetType)
{
    const char* name = Arg_GetString(args, 0);
    if (!name) return Real(result, -1);
    // Pairs a table's search function with the number reported when that table holds the name.
    struct Lookup {
        int32_t (*find)(const char* name);
        int32_t kind;
    };
    // The order of the entries settles clashes, not the size of the number. A name shared by a
    // sprite and a background answers 1, and one shared by a script and a room answers 6, because
    // scripts are searched before rooms. Moving an entry changes the answer for such names.
    const Lookup order[] = {{Object_Find, 0},   {Sprite_Find, 1}, {Sound_FindInEitherTable, 2}, {Background_Find, 4}, {Path_Find, 5},
                            {Font_Find, 7},     {TimeLine_Find, 8}, {Script_Find, 6}, {Room_Find, 3}};
    // Index 0 is a valid asset, so the test is for >= 0; a finder signals a miss with a negative
    // number.
    for (const Lookup& l : order)
        if (l.find(name) >= 0) return Real(result, l.kind);
    Real(result, -1);
}

// The camera id of view 0..7 of an existing room, else -1.
ROOM_BUILTIN(F_RoomGetCamera)
{
    const CRoom* r = RoomArg(args);
    int32_t view = Arg_GetInt32(args, 1);
    // The conditions run left to right, so the views array is read only once the room exists and
    // the view number is in range.
    Real(result, r && view >= 0 && view < ROOM_SLOT_COUNT ? r->views[view].camera : -1);
}

ROOM_BUILTIN(F_RoomAdd) { Real(result, Room_Add()); }
ROOM_BUILTIN(F_RoomDuplicate) { Real(result, Room_Duplicate(Arg_GetInt32(args, 0))); }
ROOM_BUILTIN(F_RoomAssign)
{
    // A failed assignment is reported but not answered: result is left as it came in.
    if (!Room_Assign(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1))) Error_ReportRuntime("Error assigning a room.", false);
}

ROOM_BUILTIN(F_RoomInstanceAdd)
{
    CRoom* r = RoomArg(args);
    // Arguments 1 to 3 are x, y and the object. The answer comes from the room's template, and -1
    // stands for a room that does not exist.
    Real(result, r ? r->AddInstanceToTemplate(Arg_GetFloat(args, 1), Arg_GetFloat(args, 2), Arg_GetInt32(args, 3)) : -1);
}

ROOM_BUILTIN(F_RoomInstanceClear)
{
    // Empties the records kept with the loaded room; instances already living in the running room
    // are not touched.
    if (CRoom* r = RoomArg(args)) r->instanceRecords.clear();
}

// room_tile_add (9 arguments) and room_tile_add_ext (12: with scales and an alpha clamped to 0..1).
ROOM_BUILTIN(F_RoomTileAdd)
{
    CRoom* r = RoomArg(args);
    // The room is checked before the background, so a bad room answers -1 quietly, while a bad
    // background in a good room also reports an error.
    if (!r) return Real(result, -1);
    int32_t background = Arg_GetInt32(args, 1);
    if (!Background_Exists(background)) {
        Error_ReportRuntime("Background does not exist.", false);
        return Real(result, -1);
    }
    // The defaults for the short form: unscaled, white and fully opaque.
    float xscale = 1, yscale = 1;
    uint32_t colour = 0xFFFFFFFFu;
    // Both script names lead to this handler and the argument count tells them apart. Arguments 9
    // to 11 may be read only in the long form, as the short one ends at argument 8.
    if (argc >= 12) {
        xscale = Arg_GetFloat(args, 9);
        yscale = Arg_GetFloat(args, 10);
        double alpha = Arg_GetReal(args, 11);
        // NaN needs its own test because it fails both comparisons and would reach the integer
        // conversion below, where its result is undefined. It counts as 0.
        alpha = std::isnan(alpha) || alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
        // Alpha goes into the top byte above a white colour, with the fraction cut off: 0.5 gives
        // 127.5, then 127, and so 0x7FFFFFFF. Alpha 1 gives 0xFFFFFFFF, the same as the default.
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

// Each entry gives the script name, the handler and the argument count, which has to cover the
// highest argument the handler reads: room_set_view takes 16 because it reads up to argument 15.
// Spelling variants share one handler, and the 9 and 12 of the tile entries are what F_RoomTileAdd
// chooses by.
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
    {"room_set_background", F_RoomSetBackground, 12, 1},
    {"room_set_view", F_RoomSetView, 16, 1},
    {"room_set_view_enabled", F_RoomSetViewEnabled, 2, 1},
    {"room_add", F_RoomAdd, 0, 1},
    {"room_duplicate", F_RoomDuplicate, 1, 1},
    {"room_assign", F_RoomAssign, 2, 1},
    {"room_instance_add", F_RoomInstanceAdd, 4, 1},
    {"room_instance_clear", F_RoomInstanceClear, 1, 1},
    {"room_tile_add", F_RoomTileAdd, 9, 1},
    {"room_tile_add_ext", F_RoomTileAdd, 12, 1},
    {"room_tile_clear", F_RoomTileClear, 1, 1},
    {"asset_get_index", F_AssetGetIndex, 1, 1},
    {"asset_get_type", F_AssetGetType, 1, 1},
};

// Kept in a table of its own so that it can be left out as a whole when the frame clock is off.
const BuiltinRegistration kCameraFunctions[] = {
    {"room_get_camera", F_RoomGetCamera, 2, 1},
};

} // namespace

void InitRoomResourceFunctions(bool frameClockOn)
{
    Code_Function_AddTable(kFunctions);
    if (frameClockOn) Code_Function_AddTable(kCameraFunctions);
}
